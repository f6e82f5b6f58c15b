#pragma once

#include <sstream>

#include "drive/bots/RunnerBot.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"
#include "support/PlayTest.h"

/// A run on a small course of the test's own, with the shipped characters and objects.
class RunTest : public PlayTest {
protected:
    using Hub = RZT_VelkorSystem;
    using Phase = RZT_VelkorSystem::GamePhaseType;
    using State = RunnerState;
    using PlayTest::PlayTest;

    enum Chara { kSoruna, kMimi, kKon };
    static constexpr int kLesson = 1;
    static constexpr int kNormal = 11;
    static constexpr float kGroundY = -15;

    /// The map's last row is the top of the ground, and is repeated downwards. It is laid after a level start of 12
    /// columns, from x 36, and before a level way to the goal. Returns when she has landed.
    void Start(const std::vector<std::string>& a_rows = {"#"}, Chara a_chara = kSoruna, int a_stage = kNormal) {
        const std::string ground(40, '#');
        std::string map = Section({ground.substr(0, 12)}) + Section(a_rows) + Section({ground}) + Section({"G", "#"}) +
                          Section({ground});
        const std::string course =
            "RZT_StageStructure: {}\nchildren:\n- use: MapMeadow\n  TileMap:\n    rows: |\n" + map;
        WriteAsset(a_stage == kLesson ? "templates/CourseLesson1.yaml" : "templates/CourseSunnyMeadow.yaml", course);
        m_game.Command(fmt::format("SetInt PRM_INT_CHARA_INDEX {}", static_cast<int>(a_chara)));
        RunnerBot::StartRun(m_game, a_stage);
        WaitState(State::Run);
    }

    static RZT_PlayerChara& Runner() { return *Hub::PlayerChara(); }
    static Vec3 Position() { return Runner().GetNode()->WorldPosition(); }

    void WaitState(State a_state) {
        m_game.WaitUntil([&] { return Runner().GetState() == a_state; },
                         fmt::format("state {}", static_cast<int>(a_state)), 10);
    }
    void RunTo(float a_x) {
        m_game.WaitUntil([&] { return Position().x >= a_x; }, "a place on the course", 20);
    }
    void Press() { m_game.Press({375, 500}); }
    void Tap() {
        Press();
        m_game.Release();
    }

private:
    static std::string Section(std::vector<std::string> a_rows) {
        a_rows.insert(a_rows.end(), 3, std::string(a_rows.back()));
        std::string text;
        for (const std::string& row : a_rows) text += "      " + row + "\n";
        return text + "\n";
    }
};
