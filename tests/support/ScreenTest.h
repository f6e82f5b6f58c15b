#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/text/Label.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "support/PlayTest.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UIComboBoxWindow.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"

/// Taps its way through the screens around the games.
class ScreenTest : public PlayTest {
protected:
    static constexpr int kYes = 0;
    static constexpr int kNo = 1;

    /// The usual fixture has a bare home and runner, and three trial stages.
    explicit ScreenTest(const std::string& a_fixture = "screens") : PlayTest(a_fixture) {}

    static KVO_UserDataManager& Data() { return *KVO_System::UserData(); }
    static KVO_LocalDataManager& Play() { return *KVO_System::LocalData(); }
    static KVO_List_UserDataInventory& Item(const std::string& a_name) {
        return *Data().GetInventory("PRM_INV_" + a_name);
    }
    static std::string WornCostume() { return Data().GetString("PRM_STR_WARED_COSTUME")->GetValue(); }
    static KVO_UIComboBoxWindow& List() { return Find<KVO_UIComboBoxWindow>(); }

    /// The active node of that name; `Row/Value` looks for the second below the first.
    static Node& NodeAt(const std::string& a_path) {
        const size_t slash = a_path.find('/');
        Node* node = TheWorld().FindNode(a_path.substr(0, slash));
        if (node && slash != std::string::npos) node = node->FindNearest(a_path.substr(slash + 1));
        if (!node) throw DriveError("there is no node " + a_path);
        return *node;
    }
    static std::string TextAt(const std::string& a_path) { return NodeAt(a_path).Get<Label>()->Text(); }
    static bool IsEnabled(const std::string& a_button) { return NodeAt(a_button).Get<KVO_UIButton>()->buttonEnabled(); }

    /// Taps, and lets what follows settle.
    void Tap(const std::string& a_name) {
        m_game.TapWhenReady(a_name);
        m_game.Wait(0.6);
    }
    void TapAt(const Node& a_node, Vec2 a_offset = {}) {
        m_game.Tap(Screen::ToWindow(Camera::For(a_node)->WorldToScreen(a_node.WorldPosition()) + a_offset));
    }
    /// Taps a row's slider at that share of its length.
    void Slide(const std::string& a_row, float a_value) {
        constexpr float kSliderLength = 224;
        TapAt(NodeAt(a_row + "/Slider"), {(a_value - 0.5f) * kSliderLength, 0});
        m_game.RunFrames(2);
    }
    /// Taps from row to row until that one is in the middle of the list.
    void Select(int a_row) {
        while (List().GetSelectedIndex() != a_row) {
            const int selected = List().GetSelectedIndex();
            Tap("Item" + std::to_string(selected + (a_row > selected ? 1 : -1)));
            if (List().GetSelectedIndex() == selected) throw DriveError("the list does not move");
        }
    }
    void Answer(int a_button) {
        const KVO_UIWindow* popup = KVO_System::UICommon()->CommonPopup();
        m_game.WaitUntil([=] { return popup->IsOpen() && !popup->IsOpening() && !popup->IsFixed(); }, "a question", 5);
        TapAt(*popup->GetButton(a_button)->GetNode());
        m_game.Wait(2);
    }
    void GoBackTo(const std::string& a_scene) {
        m_game.TapWhenReady("ReturnSlot");
        m_game.WaitScene(a_scene);
    }
    /// Taps through her remarks and the pop-ups of the result screen. `a_look` is called before each tap.
    void CollectReward(const std::function<void()>& a_look = [] {}) {
        for (int taps = 0; KVO_System::SceneManager()->GetActiveSceneName() == "Result"; ++taps) {
            if (taps > 100) throw DriveError("the result screen does not end");
            a_look();
            m_game.CanTap("OK") ? m_game.Tap("OK") : m_game.Tap(Vec2(375, 200));
            m_game.Wait(0.5);
        }
        m_game.WaitScene("Home");
    }
    void Relaunch() {
        m_game.Relaunch();
        Boot();
    }
};
