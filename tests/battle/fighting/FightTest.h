#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "support/ArenaTest.h"

/// A running battle with its waves stopped, so that a test places the enemies itself.
class FightTest : public ArenaTest {
protected:
    static constexpr float kGround = -2.35f;

    using ArenaTest::ArenaTest;

    void SetUp() override {
        PlayTest::SetUp();
        EnterTitle();
        StartPlay();
    }

    void StartPlay() {
        System::State()->ChangeState("InGame");
        Waves().Stop();
        m_game.Wait(0.5);
    }

    static std::string StateOf(Chara& a_chara) { return a_chara.State()->GetCurrentData().m_name; }
    static long Playing(const std::string& a_effect) {
        return std::ranges::count_if(KVO_System::Particle()->GetParticleList(a_effect),
                                     [](const KVO_Particle* a_instance) { return !a_instance->IsReady(); });
    }

    /// An enemy just above the ground, that far from the player.
    Chara& Spawn(int a_id, Vec3 a_offset) {
        Chara* enemy = System::CharaManager()->CreateChara(a_id, 0, "DEFAULT", false);
        enemy->GetNode()->SetWorldPosition(Player().Position() + a_offset + Vec3(0, 0.1f, 0));
        m_game.RunFrames();
        enemy->State()->ChangeState("Fall");
        return *enemy;
    }

    /// Where a finger steers her to a point of the ground.
    static Vec2 TouchFor(Vec3 a_point) {
        return Screen::ToWindow(Camera::Main()->WorldToScreen(a_point) - Vec2(0, 0.05f * Screen::kHeight));
    }
};

/// The same on a stage that has a rival, a judge and a ball.
class CourtTest : public FightTest {
protected:
    enum Stage { kArcade = 81, kFree, kStory, kStoryWithoutLines };

    CourtTest() : FightTest("court") {}

    void SetUp() override { PlayTest::SetUp(); }

    void Play(Stage a_stage) {
        Enter("Ombrist");
        System::Instance()->StartStage(a_stage, false);
        System::ContinueState();
        StartPlay();
    }

    static Chara& Rival() { return *System::CharaManager()->GetChara(10); }
};
