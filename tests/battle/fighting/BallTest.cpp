/*
 * Serves the ball by script and checks its flight, its bounce and how a landing ends the rally on
 * each kind of stage. A test first enters a stage with Play(), then calls Serve(), which gives the
 * ball a fixed target and a flight time of 2. The moments of the top and of the landing are
 * therefore known in advance, and the tests wait for them by time or by the sign of the vertical
 * velocity.
 */
#include "FightTest.h"
#include "battle/ball/BallMain.h"

class BallTest : public CourtTest {
protected:
    static constexpr Vec3 kTarget{3, -1.15f, 0};
    static constexpr float kFlight = 2;

    // Inactive balls are searched too, because a cleared story switches the ball's node off and
    // the test still asks for it. A stage with a ball must be running, or front() has nothing to
    // return.
    static LQM::Object::BallMain& Ball() {
        return *TheWorld().FindAll<LQM::Object::BallMain>(Search::IncludeInactive).front();
    }

    static void Serve(Chara& a_server, Chara& a_receiver, int a_artsId = 1) {
        Ball().SetupStartPosition(&a_server);
        Ball().Restart();
        LQM::Object::BallBase::AttackedContext hit;
        hit.m_lastTouchChara = &a_server;
        hit.m_nextTargetChara = &a_receiver;
        hit.m_gravityScale = 1;
        hit.m_angularVelocity = 4;
        hit.m_targetPosition = kTarget;
        hit.m_time = kFlight;
        hit.m_artsParam = System::Instance()->GetArtsParam(a_artsId);
        Ball().Attacked(hit);
    }

    // The descent has to be awaited first: the ball also rises right after the serve, so a wait
    // for upward speed alone would end at once.
    void WaitForBounce() {
        m_game.WaitUntil([] { return Ball().RigidBody()->Velocity().y < 0; }, "the descent", kFlight);
        m_game.WaitUntil([] { return Ball().RigidBody()->Velocity().y > 0; }, "the bounce", kFlight);
    }
};

TEST_F(BallTest, PlainAndHookedFlightsLandOnTheTargetAndRebound) {
    Play(kFree);
    for (const int arts : {1, 6}) {
        Serve(Player(), Rival(), arts);
        // Gravity takes 9.81 * 2 = 19.62 from the upward speed during the flight. A start at 9
        // would land at 10.62 downwards and, keeping 0.66 of it, rebound at about 7. The speed
        // must be read before any frame runs.
        const float fallSpeed = 9.81f * kFlight - Ball().RigidBody()->Velocity().y;
        EXPECT_EQ(Playing("FX_ballTrail"), arts == 6 ? 1 : 0);
        WaitForBounce();
        EXPECT_NEAR(Ball().GetNormarilzeTime(), 1, 0.04f);
        EXPECT_LT(glm::distance(Ball().HitTransform()->WorldPosition(), kTarget), 0.5f) << arts;
        EXPECT_NEAR(Ball().RigidBody()->Velocity().y, fallSpeed * 0.66f, 0.5f);
        m_game.Wait(12);
        EXPECT_NEAR(Ball().HitTransform()->WorldPosition().y, kTarget.y, 0.1f) << "it comes to lie on the ground";
        EXPECT_EQ(Playing("FX_ballTrail"), 0);
    }
}

TEST_F(BallTest, ALandingEndsTheRallyByTheRulesOfTheMode) {
    for (const auto& [stage, flow] : {std::pair{kFree, "GameSet"}, {kStory, "Miss"}, {kArcade, "FinishBattle"}}) {
        Play(stage);
        Serve(Rival(), Player());
        WaitForBounce();
        // The bounce itself does not end the rally; the flow state changes within the next 0.1.
        EXPECT_EQ(FlowState(), "InGame");
        m_game.Wait(0.1);
        EXPECT_EQ(FlowState(), flow);
    }
    WaitFlow("Result", 6);
}

TEST_F(BallTest, HerServeKnocksOutTheArcadeRival) {
    Play(kArcade);
    Serve(Player(), Rival());
    m_game.Wait(kFlight + 0.2);
    EXPECT_TRUE(Rival().IsDead());
    EXPECT_FALSE(Player().IsDead());
}

TEST_F(BallTest, TheTopOfTheArcCuesTheStoryAndClearsItWhenNoLineIsLeft) {
    Play(kStory);
    Serve(Rival(), Player());
    // The top lies near half the flight, at 1: the line is not yet spoken at 0.9 and is there by
    // 1.1.
    m_game.Wait(kFlight / 2 - 0.1);
    EXPECT_NE(System::Instance()->LastSerif(), "At the top");
    m_game.Wait(0.2);
    EXPECT_EQ(System::Instance()->LastSerif(), "At the top");

    Play(kStoryWithoutLines);
    Serve(Rival(), Player());
    m_game.Wait(kFlight / 2 + 0.1);
    EXPECT_EQ(FlowState(), "Clear");
    EXPECT_FALSE(Ball().GetNode()->IsActive());
}

TEST_F(BallTest, TheReceiversZoneStopsItJustAboveTheGround) {
    Play(kArcade);
    Player().SetSkill(LMQ_List_SkillTypeDefine::Zone, 1);
    Serve(Rival(), Player());
    // The ball would have landed at 2, but at 3 it hangs 0.5 above the target height of -1.15 and
    // the rally is still open.
    m_game.Wait(kFlight + 1);
    EXPECT_TRUE(System::CharaManager()->IsZone());
    EXPECT_NEAR(Ball().Position().y, -0.65f, 0.01f);
    EXPECT_EQ(FlowState(), "InGame");

    Player().EndZone();
    m_game.Wait(0.3);
    EXPECT_EQ(FlowState(), "InGame") << "she can pay again, so the ball offers the zone again";
    // Two zones paid at 20 each take her from 100 to 60.
    EXPECT_EQ(Player().Life(), 60);
}
