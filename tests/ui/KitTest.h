#pragma once

#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "support/GameTest.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

/// The game on a screen that holds every piece of the interface kit.
class KitTest : public GameTest {
protected:
    /// A corner that no widget or window covers.
    static constexpr Vec2 kEmptySpot{8, 700};
    /// Longer than any opening or closing.
    static constexpr double kSettle = 0.6;

    KitTest() : GameTest("kit") { m_game.WaitScene("Logo"); }

    static KVO_UICommon& Shared() { return *KVO_System::UICommon(); }
    static int Money() { return KVO_System::UserData()->GetGameMoney(); }
    static bool IsBlocked() { return Shared().CollisionBlock()->IsActive(); }

    /// The component on the node of that name, shown or not.
    template <class T>
    static T& Named(std::string_view a_name) {
        for (T* component : TheWorld().FindAll<T>(Search::IncludeInactive)) {
            if (component->GetNode()->Name() == a_name) return *component;
        }
        throw DriveError("there is no node " + std::string(a_name));
    }

    /// Runs the task as a caller outside the UI would.
    static TaskHandle Start(Task a_task) { return KVO_System::Instance()->StartTask(std::move(a_task)); }

    void Await(Task a_task) {
        const TaskHandle handle = Start(std::move(a_task));
        m_game.WaitUntil([&] { return !handle.IsRunning(); }, "the task's end", 5);
    }

    template <class Target>
    void TapAndSettle(Target a_target) {
        m_game.Tap(a_target);
        m_game.Wait(kSettle);
    }

    void LeaveScene() {
        m_game.Command("GotoScene Bare");
        m_game.WaitScene("Bare");
    }
};
