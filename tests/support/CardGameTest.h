#pragma once

#include "drive/bots/Hand.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Screen.h"
#include "engine/widgets/Button.h"
#include "framework/particles/KVO_Particle.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "support/PlayTest.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/notices/KVO_UIShortInfoWindow.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/talk/KVO_UIBalloon.h"
#include "ui/windows/KVO_UICommonGameMenuPopupWindow.h"

/// Plays one of the card games from its winning condition on.
template <class Game>
class CardGameTest : public PlayTest {
protected:
    Game& Begin(const std::string& a_scene) {
        Enter(a_scene);
        m_game.TapWhenReady("Yes");
        return Find<Game>();
    }

    /// Lets the bot play until the condition holds.
    template <class Bot>
    void PlayUntil(Bot& a_bot, const std::function<bool()>& a_condition) {
        constexpr double kLongestGame = 600;
        const auto play = [&] {
            if (a_condition()) return true;
            a_bot.Play();
            return false;
        };
        m_game.WaitUntil(play, "the bot's game", kLongestGame);
        m_game.Release();
    }

    static Vec2 PixelOf(const Node* a_node) {
        const Vec2 point = Hand::PointOf(*a_node);
        return {point.x, Screen::Size().y - point.y};
    }

    /// Leaves the game for the game room as it stands, and checks that none of it follows there within the time given.
    void LeaveForTheGameRoom(double a_seconds = 1) {
        using namespace testing;
        Enter("GameRoom");
        m_game.Wait(a_seconds);
        EXPECT_FALSE(KVO_System::ScenarioManager()->IsPlaying());
        EXPECT_FALSE(KVO_System::UICommon()->Balloon()->IsPlaying());
        EXPECT_FALSE(KVO_System::UICommon()->ShortInfoWindow()->IsOpen());
        EXPECT_THAT(TheWorld().FindAll<KVO_Particle>(), Each(Pointee(Property(&KVO_Particle::IsReady, true))));
        EXPECT_TRUE(m_game.CanTap("Speed/Easy"));
    }

    /// The game-menu button looks live, or disabled, and a finger's tap where it shows opens the menu, or nothing.
    /// The tap is left out while the menu is open already.
    void ExpectMenuButton(bool a_isLive) {
        const KVO_UIButton& button = *KVO_System::UICommon()->Header()->UIGameMenuButton();
        const KVO_UIWindow& menu = *KVO_System::UICommon()->GameMenuPopup();
        EXPECT_TRUE(button.GetNode()->IsActiveInTree());
        EXPECT_EQ(button.Widget()->Target()->Tint() == Color::White(), a_isLive) << "its look";
        if (menu.IsOpen()) return;
        m_game.Tap(PixelOf(button.GetNode()));
        m_game.RunFrames(2);
        EXPECT_EQ(menu.IsOpen(), a_isLive) << "what a tap on it does";
        if (!menu.IsOpen()) return;
        m_game.TapWhenReady("Resume");
        m_game.WaitUntil([&] { return !menu.IsOpen(); }, "the menu to close");
    }

    void GiveUp() {
        for (const char* button : {"GameMenuSlot", "Giveup", "Yes"}) m_game.TapWhenReady(button);
        m_game.WaitScene("Home");
    }
};
