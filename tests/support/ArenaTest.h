/*
 * Takes a test from launch into a running battle and gives it short ways to the battle's shared
 * objects. The title scene has to be in before the battle system is asked to start, and the flow
 * state tells when play has begun.
 */
#pragma once

#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/waves/HQV_EnemyManager.h"
#include "support/PlayTest.h"

/// A game on its way into the real battle scene. Tables written before `EnterTitle` replace the game's own.
class ArenaTest : public PlayTest {
protected:
    using Chara = LQM::Object::Character::Chara;
    using System = LQM::OmbristSystem;
    using PlayTest::PlayTest;

    static System& Battle() { return *System::Instance(); }
    static HQV_EnemyManager& Waves() { return *Battle().EnemyManager(); }
    static Chara& Player() { return *System::CharaManager()->PlayerChara(); }
    // Empty while there is no state object, so WaitFlow can poll it early.
    static std::string FlowState() { return System::State() ? System::State()->GetCurrentData().m_name : ""; }

    void WaitFlow(const std::string& a_state, double a_seconds = Driver::kPatienceSeconds) {
        m_game.WaitUntil([&] { return FlowState() == a_state; }, "the flow state " + a_state, a_seconds);
    }
    void EnterTitle() { m_game.WaitScene("Soruna"); }
    /// Skips the menus.
    void StartBattle(int a_mode = 0) {
        EnterTitle();
        // Calls the menu's handler directly, with no tap on a button.
        Battle().OnButtonMainMenu(a_mode);
        WaitFlow("InGame");
    }
};
