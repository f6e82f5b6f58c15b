// The running character: moves, hits and condition.
#include "engine/animation/Animator.h"
#include "engine/core/Asset.h"
#include "engine/physics/Body2D.h"
#include "runner/RunTest.h"
#include "runner/balls/RZT_Projectile.h"
#include "runner/player/RZT_PlayerCharaState.h"

namespace {

class PlayerTest : public RunTest {
protected:
    using RunTest::RunTest;

    static Vec2 Velocity() { return Runner().GetNode()->Get<Body2D>()->Velocity(); }

    struct Arc {
        float m_height;
        float m_length;
    };
    // Must be called while she stands on the ground. Height and length are measured from the
    // take-off to the first frame on which she is grounded again.
    Arc Jump(double a_holdSeconds) {
        const Vec3 start = Position();
        float top = start.y;
        Press();
        // Pressing has to lift her off at once, or the loop would end before it began. Time is
        // counted in whole frames, so a hold of 0.35 s is released after 0.367 s at 30 frames a
        // second.
        for (double held = 0; !Runner().IsGround(); held += m_game.FrameSeconds()) {
            held >= a_holdSeconds ? m_game.Release() : m_game.RunFrames();
            top = std::max(top, Position().y);
        }
        // If the hold outlasts the flight, the loop ends with the finger still down, and the next
        // jump could not begin with a fresh press.
        m_game.Release();
        return {top - start.y, Position().x - start.x};
    }
    /// Hits her with a fresh ball at that height above her feet.
    static RZT_Projectile& HitWithBall(float a_height) {
        // The ball is made far away, so that it does not touch her by itself, and the hit is then
        // reported by hand with a point of contact one unit ahead of her.
        auto* ball = Instantiate<RZT_Projectile>(Template("CourseBall"), Vec3(-100, 0, 0));
        // Started by hand, because the hit follows within the same frame.
        ball->OnStart();
        Runner().DamageSmall(ball, Position() + Vec3(1, a_height, 0));
        return *ball;
    }
};

class PlayerAtRateTest : public PlayerTest, public testing::WithParamInterface<int> {
protected:
    PlayerAtRateTest() : PlayerTest("", {.m_profile = "", .m_overlays = {}, .m_framesPerSecond = GetParam()}) {}
};
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, PlayerAtRateTest, testing::Values(60, 30));

TEST_P(PlayerAtRateTest, TheLengthOfThePressShapesTheJump) {
    Start();
    const Arc hop = Jump(0);
    const Arc full = Jump(0.35);
    // Two seconds are longer than the whole flight, which takes about 16 / 15 = 1.07 s, so she
    // holds on until she lands. Holding past the top adds length but no height.
    const Arc floated = Jump(2);
    EXPECT_NEAR(hop.m_height, 6.3, 0.7);
    // Held, the arc is the same at either rate: only the moment at which a release is seen can differ.
    EXPECT_NEAR(full.m_height, 9.17, 0.02);
    EXPECT_NEAR(full.m_length, 13.5, 0.8);
    EXPECT_NEAR(floated.m_height, full.m_height, 0.1);
    EXPECT_NEAR(floated.m_length, 16, 1);
}

TEST_P(PlayerAtRateTest, SheAndTheCameraMoveEvenlyOverEveryJoint) {
    // The mixed ground begins at 36 + 25 * 3 = 111 and its 16 cells end at 159. Measuring from 90
    // to 165 therefore takes in each joint, and both ends.
    Start({std::string(25, '#') + "%%#%#%%==##=#%=#"});
    RunTo(90);
    // She runs 15 units a second, which makes 0.25 a frame at 60 frames a second and 0.5 at 30.
    const float stride = 15.0f / static_cast<float>(GetParam());
    const Node* camera = TheWorld().FindNode("StageCamera");
    while (Position().x < 165) {
        const Vec3 before = Position();
        const float cameraBefore = camera->WorldPosition().x;
        m_game.RunFrames();
        ASSERT_EQ(Runner().GetState(), State::Run) << before.x;
        ASSERT_NEAR(Position().x - before.x, stride, 0.01) << before.x;
        ASSERT_NEAR(Position().y, kGroundY, 0.1) << before.x;
        ASSERT_NEAR(camera->WorldPosition().x - cameraBefore, stride, 0.02) << before.x;
    }
}

TEST_P(PlayerAtRateTest, SheCrossesHoneyAndIceWithoutCatchingAndLeavesThem) {
    Start({"hhhh#iiii#hiihh#"});
    std::set<State> seen;
    while (Position().x < 100) {
        const float before = Position().x;
        m_game.RunFrames();
        // However slow the ground, she must gain more than 6 units a second on each single frame.
        // An average would hide a short halt at a seam.
        ASSERT_GT(Position().x - before, 6 * m_game.FrameSeconds()) << before;
        seen.insert(Runner().GetState());
    }
    // The exact set also rules out a stumble or a fall between the surfaces.
    EXPECT_THAT(seen, testing::UnorderedElementsAre(State::Run, State::Walk2, State::SlipLoop));
    EXPECT_EQ(Runner().GetState(), State::Run);
}

TEST_P(PlayerAtRateTest, AFallFromTheSkyStopsOnTheThinnestGround) {
    Start({"==========", ".........."});
    Runner().GetNode()->SetWorldPosition({38, 17.9f, 0});
    Runner().Fall();
    // Falling through ends the wait too, so that case fails on her state and height below and not
    // on the time limit.
    m_game.WaitUntil([] { return Runner().IsGround() || Position().y < -20; }, "the landing", 5);
    EXPECT_EQ(Runner().GetState(), State::Run);
    EXPECT_NEAR(Position().y, kGroundY + 3, 0.1);
}

TEST_F(PlayerTest, EachBalloonGivesOneMoreAirJump) {
    Start({"bb", "##"});
    RunTo(44);
    std::vector<float> takeOffs;
    // Two balloons and five taps: the first leaves the ground at 42, the second is her own air
    // jump at 37, the next two use up a balloon each at 34, and the fifth has nothing left.
    for (int tap = 0; tap < 5; ++tap) {
        Press();
        m_game.RunFrames();
        // Still falling a frame after the press means that the tap had no effect, so no take-off
        // is noted.
        if (Runner().GetState() != State::Fall) takeOffs.push_back(std::round(Velocity().y));
        m_game.Release();
        WaitState(State::Fall);
    }
    EXPECT_THAT(takeOffs, testing::ElementsAre(42, 37, 34, 34));
}

TEST_F(PlayerTest, SheClimbsALedgeByHerselfAndAWallByKickingOffIt) {
    const std::string both = "....###......##";
    const std::string wall = ".............##";
    // The ledge is four cells high and spans x from 48 to 57, so its top lies 12 units above the
    // ground. The wall begins at 75 and is six cells high, 18 units.
    Start({wall, wall, both, both, both, both, "###############"});
    RunTo(39);
    Press();
    WaitState(State::GripCliff);
    // She lets go while hanging, and still has to pull herself up.
    m_game.Release();
    WaitState(State::Run);
    EXPECT_NEAR(Position().y, kGroundY + 12, 0.1);

    RunTo(73.5f);
    WaitState(State::Run);
    Press();
    WaitState(State::Walling);
    m_game.Release();
    // The tap kicks her off to the left. The press further down, made in the air, turns her back
    // towards the wall, and she must then come out on top of it.
    Tap();
    EXPECT_TRUE(Runner().IsDirectLeft());
    m_game.Wait(0.2);
    EXPECT_LT(Velocity().x, 0);
    Press();
    EXPECT_FALSE(Runner().IsDirectLeft());
    RunTo(76);
    EXPECT_GT(Position().y, kGroundY + 17.9f);
}

TEST_F(PlayerTest, OnlyALessonLetsHerRiseAboveTheSky) {
    for (const int stage : {kNormal, kLesson}) {
        Start({"#"}, kSoruna, stage);
        Runner().GetNode()->SetWorldPosition({40, 15, 0});
        Runner().HighJump();
        m_game.Wait(0.2);
        // The same leap from the same height is stopped at the sky on a normal stage, and on a
        // lesson it is not.
        EXPECT_EQ(Position().y > 19, stage == kLesson);
    }
}

TEST_F(PlayerTest, AHitIsAnsweredByItsHeightAndTheCharacter) {
    using Power = RZT_Projectile::PowerType;
    struct Case {
        Chara m_chara;
        bool m_isInAir;
        float m_height;
        State m_state;
        Power m_power;
        Vec2 m_ballVelocity;
    };
    // High balls are struck and low ones are dodged or, by Mimi, received. A dodged ball keeps its
    // Normal power and the zero velocity it was made with, which shows that it was left alone.
    const Case cases[] = {
        {kSoruna, false, 4, State::Attack, Power::Toss, {10, 50}},
        {kSoruna, true, 4, State::JumpAttack, Power::Attack, {50, -50}},
        {kSoruna, false, 1, State::Avoid, Power::Normal, {0, 0}},
        {kSoruna, true, 1, State::JumpAvoid, Power::Normal, {0, 0}},
        {kMimi, false, 1, State::Recieve, Power::Toss, {12.5f, 50}},
        {kMimi, true, 1, State::JumpRecieve, Power::Toss, {12.5f, 50}},
    };
    for (const Case& hit : cases) {
        // A new run for each case gives her a dodge that is ready, so no hit depends on the one
        // before it.
        Start({"#"}, hit.m_chara);
        if (hit.m_isInAir) Tap();
        const RZT_Projectile& ball = HitWithBall(hit.m_height);
        EXPECT_EQ(Runner().GetState(), hit.m_state);
        EXPECT_EQ(ball.Power(), hit.m_power);
        EXPECT_EQ(ball.Rigidbody2D()->Velocity(), hit.m_ballVelocity);
        WaitState(State::Run);
        // An answered or dodged hit costs no life.
        EXPECT_EQ(Runner().Life(), Runner().LifeMax());
    }
}

TEST_F(PlayerTest, ADodgeMustRechargeAndAHurtProtectsForAWhile) {
    // The first obstacle uses up the dodge, the second comes before it has recharged and hurts,
    // and the third falls within the protection that follows, so her life stays at 2.
    Start({".^.......^..^", "#############"});
    WaitState(State::Avoid);
    WaitState(State::DamageSmall);
    EXPECT_EQ(Runner().Life(), 2);
    RunTo(85);
    EXPECT_EQ(Runner().Life(), 2);
}

TEST_F(PlayerTest, EveryStateOfEveryCharacterHasItsOwnMotion) {
    // A trigger that the animator does not know is ignored, and she would go on showing the motion before it.
    const auto states = Asset<RZT_PlayerCharaStateList>::Load("RunnerStates");
    for (const Chara chara : {kSoruna, kMimi, kKon}) {
        Start({"#"}, chara);
        Animator& motions = *Runner().GetNode()->GetBelow<Animator>();
        for (const RZT_PlayerCharaState& row : states->m_list) {
            // The success pose is always entered under the name of one of its three motions.
            if (row.m_state == State::None || row.m_state == State::SpecialAnimation) continue;
            EXPECT_TRUE(motions.Play(row.m_animName)) << chara << " " << row.m_stateName;
        }
        for (const char* pose : {"YPoseS", "YPose", "Tired"}) EXPECT_TRUE(motions.Play(pose)) << chara << " " << pose;
    }
}

TEST_F(PlayerTest, HitStopGivesTheTimeBackHoweverItEnds) {
    // The slow motion ends by itself, through a change of state, or because her node is switched
    // off. The last must stay last, as each round begins by waiting for her to run.
    const std::function<void()> endings[] = {
        [&] { m_game.Wait(0.2); },
        [] { Runner().Fall(); },
        [] { Runner().GetNode()->SetActive(false); },
    };
    Start();
    for (const auto& end : endings) {
        WaitState(State::Run);
        Runner().ChangeState(State::DamageSmall);
        // Fills her life again, so that the rounds do not add up to a defeat.
        Runner().SetLife(3);
        m_game.RunFrames();
        EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.1f);
        end();
        EXPECT_EQ(Clock::TimeScale(), 1);
    }
}

TEST_F(PlayerTest, OnlyTheRunningCharacterCountsDistanceFromWhereSheBegan) {
    Start();
    RunTo(60);
    const float metres = KVO_System::UserData()->GetFloat("PRM_FLT_MOVELENGTH")->GetValue();
    // She starts at x = 15, and the stretch before that must not be counted.
    EXPECT_NEAR(metres, (Position().x - 15) * Hub::GetMoveLengthLate(), 0.1);
}

TEST_F(PlayerTest, LifeGrowsToFiveAndTirednessFollowsTimeAndLife) {
    Start();
    // Less time left raises the value from 0 to 1 and 2. At the same 9.5 s, being down to one life
    // lifts it from 2 to 4.
    for (const auto& [restTime, life, tired] : {std::tuple{30.0f, 3, 0}, {20.0f, 3, 1}, {9.5f, 3, 2}, {9.5f, 1, 4}}) {
        Hub::SetRestTime(restTime);
        Runner().SetLife(life);
        EXPECT_EQ(Runner().Tired(), tired);
    }
    // Goes on from the single life of the last row above. A cure first fills up to the maximum,
    // then raises the maximum itself, and at five it changes nothing.
    for (const auto& expected : {std::pair{2, 3}, {3, 3}, {4, 4}, {5, 5}, {5, 5}}) {
        Runner().CureLife();
        EXPECT_EQ(std::pair(Runner().Life(), Runner().LifeMax()), expected);
    }
}

TEST(FacialTableTest, TheFirstThresholdNotExceededWinsOrElseTheHighest) {
    using Type = RZT_List_FacialParam::Type;
    // The rows of the two types are mixed, and those of Dash stand in falling order, to show that
    // the order of the table matters.
    const RZT_List_FacialParamData table{
        {{Type::Normal, 0}, {Type::Dash, 6}, {Type::Normal, 3}, {Type::Dash, 3}, {Type::Normal, 6}}};
    for (const auto& [tired, level] : {std::pair{-5, 0}, {0, 0}, {2, 3}, {3, 3}, {7, 6}}) {
        EXPECT_EQ(table.GetParam(Type::Normal, tired)->m_tired, level);
    }
    // Both 6 and 3 would do for a value of 2. The row with 6 stands first and wins, though 3 is
    // nearer.
    EXPECT_EQ(table.GetParam(Type::Dash, 2)->m_tired, 6);
    // No threshold reaches 9, so the highest is taken, not the last in the table, which would be
    // 3.
    EXPECT_EQ(table.GetParam(Type::Dash, 9)->m_tired, 6);
    // A type with no row gives null, so a caller has to test for it.
    EXPECT_EQ(table.GetParam(Type::Wing, 0), nullptr);
}

}  // namespace
