// What stands on a course, met by a running character.
#include "engine/physics/Body2D.h"
#include "runner/RunTest.h"
#include "runner/balls/RZT_Projectile.h"
#include "runner/objects/RZT_Balloon.h"
#include "runner/objects/RZT_Environment.h"
#include "runner/objects/RZT_Item.h"

namespace {

using Power = RZT_Projectile::PowerType;

class CourseObjectsTest : public RunTest {
protected:
    static Vec3 PlaceOf(const Component& a_object) { return a_object.GetNode()->WorldPosition(); }

    /// The highest that her feet come above the ground before she has passed x.
    float PeakUntil(float a_x) {
        // Starts at ground level, so the result is never below zero.
        float peak = kGroundY;
        m_game.WaitUntil(
            [&] {
                // The condition also does the measuring: each time it is asked, it records her
                // height before it looks at x.
                peak = std::max(peak, Position().y);
                return Position().x >= a_x;
            },
            "the end of the leap", 10);
        return peak - kGroundY;
    }
};

TEST_F(CourseObjectsTest, AStarCountsOnceWhenItArrivesEvenIfItsPlaceIsLongOutOfView) {
    Start({"..*.2", "#####"});
    // A cell is 3 units wide and the map begins at x = 36, so the star in the third column lies at
    // 42 and has not been counted when she gets there.
    RunTo(42);
    EXPECT_EQ(Hub::StarCount(), 0);
    RunTo(48);
    // Carries her far ahead while the star is still on its way. It must arrive and count all the
    // same, and count once.
    Runner().GetNode()->SetWorldPosition({110, kGroundY, 0});
    m_game.Wait(2);
    EXPECT_EQ(Hub::StarCount(), 1);
    EXPECT_EQ(KVO_System::UserData()->GetStarCount(), 1);
    // The map numbers the rainbow stars from one, the code from zero: the 2 on the map is index 1.
    EXPECT_TRUE(Hub::IsRainbowStar(1));
    EXPECT_EQ(Hub::GetRainbowStarCount(), 1);
}

TEST_F(CourseObjectsTest, NothingOutOfViewIsAwake) {
    Start({"............*o", "##############"});
    const float ballX = PlaceOf(Find<RZT_Projectile>()).x;
    m_game.Wait(1);
    // The star stands in column 12, at x = 36 + 12 * 3 = 72, too far ahead to be found yet. The
    // ball behind it exists but must not have moved.
    EXPECT_TRUE(TheWorld().FindAll<RZT_Item>().empty());
    EXPECT_EQ(PlaceOf(Find<RZT_Projectile>()).x, ballX);
    RunTo(50);
    EXPECT_EQ(TheWorld().FindAll<RZT_Item>().size(), 1U);
    EXPECT_NEAR(Find<RZT_Projectile>().Rigidbody2D()->Velocity().x, -8, 0.01f);
}

TEST_F(CourseObjectsTest, EachLauncherThrowsHerAsHighAsTheLegendSays) {
    struct Case {
        std::vector<std::string> m_map;
        float m_cells;
    };
    for (const Case& launcher : {Case{{"#J#"}, 9}, Case{{"#M#"}, 6}, Case{{".u.", "###"}, 6}}) {
        SCOPED_TRACE(launcher.m_map.front());
        Start(launcher.m_map);
        // Divides by the 3 units of a cell, because the expected heights are given in cells, and
        // allows one cell either way.
        EXPECT_NEAR(PeakUntil(70) / 3, launcher.m_cells, 1);
    }
}

TEST_F(CourseObjectsTest, WingsCarryHerToTheEndOfTheirPathAndLetHerRun) {
    Start({"W", "#"});
    WaitState(State::Wing);
    EXPECT_GT(PeakUntil(90), 10);
    WaitState(State::Run);
    EXPECT_NEAR(Position().x, 97.5f, 1);
    // Waits on, to see that she goes on running and is not caught or thrown again where the path
    // ends.
    m_game.Wait(1.5);
    EXPECT_EQ(Runner().GetState(), State::Run);
}

TEST_F(CourseObjectsTest, AnArchBouncesHerOnlyAsSheFalls) {
    Start({"R", ".", ".", "#"});
    RunTo(30);
    Hub::SetStageTime(0);
    // Puts her above the arch and lets her fall, since it has no effect on the way up.
    Runner().GetNode()->SetWorldPosition({34, 2, 0});
    Runner().Fall();
    WaitState(State::UpperJump);
    const float bouncedAt = Position().y;
    // PeakUntil() measures from the ground while bouncedAt is a height in the world, so the
    // ground's height is added back.
    EXPECT_GT(PeakUntil(55) + kGroundY, bouncedAt + 8);
}

TEST_F(CourseObjectsTest, ABalloonStaysWithHerHandUntilItIsLetGo) {
    Start({"b", "#"});
    const RZT_Balloon& balloon = Find<RZT_Balloon>();
    RunTo(55);
    EXPECT_EQ(balloon.State(), RZT_Balloon::BalloonState::Catch);
    // Her hand moves with the running motion, so the balloon may be up to one unit away from it.
    EXPECT_NEAR(PlaceOf(balloon).x, Runner().LeftHandTransform()->WorldPosition().x, 1);
    Runner().DetachBalloonOne();
    m_game.Wait(2);
    EXPECT_GT(PlaceOf(balloon).y, 15);
}

TEST_F(CourseObjectsTest, AWalkingPeelThatTripsHerIsKickedAway) {
    Start({"....w", "#####"});
    const RZT_Environment& peel = Find<RZT_Environment>();
    WaitState(State::Slip);
    m_game.Wait(0.3);
    // The peel first flies up and is switched off later. It is not destroyed, so the reference can
    // still be read at the end.
    EXPECT_GT(PlaceOf(peel).y, kGroundY + 4);
    m_game.Wait(2);
    EXPECT_FALSE(peel.GetNode()->IsActive());
}

TEST_F(CourseObjectsTest, TheWaveSparesTheAnsweredBallAndEachBallBurstsIntoAStar) {
    Start({".....O.", "......o", "#######"});
    // The pointers are taken before the wave, so that each ball can be followed by its place in
    // this list.
    const std::vector<RZT_Projectile*> balls = TheWorld().FindAll<RZT_Projectile>();
    WaitState(State::Attack);
    m_game.Wait(0.6);
    // One ball is struck by her own answer and keeps the power of a toss. The other is caught by
    // the wave that goes out from it.
    EXPECT_EQ(balls.at(0)->Power(), Power::Blown);
    EXPECT_EQ(balls.at(1)->Power(), Power::Toss);
    m_game.Wait(4);
    EXPECT_EQ(Hub::StarCount(), 2);
    // Neither ball may have cost her a life.
    EXPECT_EQ(Runner().Life(), 3);
}

TEST_F(CourseObjectsTest, ABallsPowerOnlyGrows) {
    Start();
    // The second setting wins if it ranks above the first and is otherwise ignored. Toss gives way
    // to Attack but holds against Normal and Special, and Blown holds against Toss.
    for (const auto& [first, second, result] : {std::tuple{Power::Toss, Power::Normal, Power::Toss},
                                                {Power::Toss, Power::Special, Power::Toss},
                                                {Power::Toss, Power::Attack, Power::Attack},
                                                {Power::Blown, Power::Toss, Power::Blown}}) {
        auto* ball = Instantiate<RZT_Projectile>(Template("CourseBall"), Vec3(200, 0, 0));
        ball->SetPoerType(first);
        ball->SetPoerType(second);
        EXPECT_EQ(ball->Power(), result);
    }
}

TEST_F(CourseObjectsTest, TornadoesAndMushroomsThrowBallsUp) {
    for (const auto& map : {std::vector<std::string>{"......t.o", "#########"}, {"........o", "######M##"}}) {
        SCOPED_TRACE(map.front());
        Start(map);
        const RZT_Projectile& ball = Find<RZT_Projectile>();
        // The ball comes from the right and meets the tornado or the mushroom two columns before
        // its start. Neither changes its power, as she has not answered it.
        m_game.WaitUntil([&] { return ball.Rigidbody2D()->Velocity().y > 20; }, "the ball's rise", 4);
        EXPECT_EQ(ball.Power(), Power::Normal);
    }
}

TEST_F(CourseObjectsTest, AFailureBoxEndsTheRunAndTheGoalNoLongerCounts) {
    Start({"F.G", "###"});
    RunTo(36);
    // Moves her into the goal's cell, which spans 42 to 45, after the box has already failed the
    // run. Neither the phase nor the saved clear flag may change.
    Runner().GetNode()->SetWorldPosition({43, kGroundY, 0});
    m_game.Wait(1);
    EXPECT_EQ(Hub::GamePhase(), Phase::Failure);
    EXPECT_EQ(Value("PRM_FLAG_IS_VELKOR_CLEAR_11"), 0);
}

}  // namespace
