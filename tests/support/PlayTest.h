#pragma once

#include <string>

#include "engine/services/Preferences.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "support/GameTest.h"

/// A game that has started up and speaks English, ready to be sent to the scene under test.
class PlayTest : public GameTest {
protected:
    using GameTest::GameTest;

    void SetUp() override { Boot(); }

    /// Runs the start-up. Call it again after `m_game.Relaunch()`.
    void Boot() {
        m_game.WaitUntil([] { return KVO_System::Exists() && KVO_System::Instance()->IsReady(); }, "the start-up");
        m_game.Command("Language INT");
    }
    /// Goes to the scene, and waits until it is set up.
    void Enter(const std::string& a_scene) {
        Show(a_scene);
        m_game.WaitScene(a_scene);
    }
    /// Goes to the scene, and waits only until it has faded in: for a scene whose set-up waits for the player.
    void Show(const std::string& a_scene) {
        m_game.WaitUntil([] { return !KVO_System::SceneManager()->IsBusy(); }, "the last scene change");
        m_game.Command("GotoScene " + a_scene);
        m_game.WaitUntil([] { return !KVO_System::SceneManager()->IsBusy() && KVO_System::Fade()->MaskColor().a == 0; },
                         "the scene " + a_scene);
    }

    /// An int entry or a flag (0 or 1) as the game holds it now.
    static int Value(const std::string& a_key) { return KVO_System::UserData()->GetIntValue(a_key); }
    /// What a relaunch would load; throws when the key has never been saved.
    template <class T = int>
    static T Saved(const std::string& a_key) {
        Preferences::Instance().Load(std::span(&a_key, 1));
        return std::get<T>(Preferences::Instance().Saved().at(a_key));
    }
};
