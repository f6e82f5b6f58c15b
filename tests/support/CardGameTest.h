#pragma once

#include "drive/bots/Hand.h"
#include "engine/graphics/Screen.h"
#include "framework/particles/KVO_Particle.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "support/PlayTest.h"
#include "ui/notices/KVO_UIShortInfoWindow.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"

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

    void GiveUp() {
        for (const char* button : {"GameMenuSlot", "Giveup", "Yes"}) m_game.TapWhenReady(button);
        m_game.WaitScene("Home");
    }
};
