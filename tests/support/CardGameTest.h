#pragma once

#include "drive/bots/Hand.h"
#include "engine/graphics/Screen.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "support/PlayTest.h"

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

    void GiveUp() {
        for (const char* button : {"GameMenuSlot", "Giveup", "Yes"}) m_game.TapWhenReady(button);
        m_game.WaitScene("Home");
    }
};
