#pragma once

#include "framework/root/KVO_System.h"
#include "support/GameTest.h"

/// A game that stays in a silent, empty first scene. Tables written before Start are the ones it loads.
class DataTest : public GameTest {
protected:
    DataTest() { WriteAsset("scenes/Logo.yaml", "- {name: Logo, KVO_Scene: {m_bgm: ''}}"); }

    void Start() { m_game.WaitScene("Logo"); }
    void Relaunch() {
        m_game.Relaunch();
        Start();
    }
    /// Adds rows to a table, after the game's own.
    void AddRows(const std::string& a_table, const std::string& a_rows) {
        WriteAsset("tables/" + a_table + ".~test.yaml", "list: [" + a_rows + "]");
    }
};
