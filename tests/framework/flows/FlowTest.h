#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "support/PlayTest.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"

/// The real root and shared UI over bare scenes and a few trial stages, at home.
class FlowTest : public PlayTest {
protected:
    static constexpr int kYes = 0;
    static constexpr int kNo = 1;

    FlowTest() : PlayTest("flows") {}

    void SetUp() override {
        PlayTest::SetUp();
        Enter("Home");
    }

    static KVO_GlobalCommand& Commands() { return *KVO_System::GlobalCommand(); }
    static KVO_SceneManager& Scenes() { return *KVO_System::SceneManager(); }
    static KVO_LocalDataManager& Play() { return *KVO_System::LocalData(); }
    static KVO_UserDataManager& Data() { return *KVO_System::UserData(); }
    static KVO_UICommon& Shared() { return *KVO_System::UICommon(); }
    static bool IsBlocked() { return Shared().CollisionBlock()->IsActive(); }

    /// A real tap on the middle of a widget, whatever its template calls it.
    void Tap(const Component* a_widget) {
        const Node& node = *a_widget->GetNode();
        ASSERT_TRUE(node.IsActiveInTree()) << node.Path();
        m_game.Tap(Screen::ToWindow(Camera::For(node)->WorldToScreen(node.WorldPosition())));
    }
    void WaitOpen(const KVO_UIWindow* a_window) {
        m_game.WaitUntil([=] { return a_window->IsOpen() && !a_window->IsClosing(); }, a_window->GetNode()->Name(), 15);
        m_game.Wait(0.6);
    }
    /// Waits for the window, taps one of its buttons, and waits until that has been acted on.
    void Answer(const KVO_UIWindow* a_window, int a_button) {
        WaitOpen(a_window);
        Tap(a_window->GetButton(a_button));
        m_game.WaitUntil([=] { return !a_window->IsOpen(); }, "its closing", 2);
        m_game.RunFrames(2);
    }
    void Answer(int a_button) { Answer(Shared().CommonPopup(), a_button); }
    /// Brings a row to the middle of an open list, and decides.
    void Choose(KVO_UIComboBoxWindow* a_list, int a_row) {
        WaitOpen(a_list);
        Tap(a_list->GetItemButtonIndex(a_row));
        Answer(a_list, 0);
    }
    /// Taps a button of the header once it has appeared.
    void TapHeader(const KVO_UIObject* a_button) {
        m_game.WaitUntil([=] { return a_button->GetNode()->IsActiveInTree(); }, a_button->GetNode()->Name(), 15);
        m_game.Wait(1);
        Tap(a_button);
    }
};
