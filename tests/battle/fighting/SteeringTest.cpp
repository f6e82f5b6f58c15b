/*
 * Steers her with touches or with direct Move() calls and checks where she ends up, which way she
 * faces and when she stops. TouchFor() turns a point of the ground into the matching touch, so the
 * tests can name their targets in world coordinates. A falling enemy and frames in which no time
 * passes are covered as well.
 */
#include "FightTest.h"
#include "battle/objects/LQM_ShadowCircle.h"
#include "engine/animation/Animator.h"

using SteeringTest = FightTest;

TEST_F(SteeringTest, SheRunsToTheFingerFacesItAndComesToRest) {
    // The second run starts where the first one ended, so she has to turn from left to right
    // between them.
    for (const Vec3 target : {Vec3(-6, kGround, -8), Vec3(5, kGround, 3)}) {
        m_game.Press(TouchFor(target));
        m_game.Wait(0.3);
        EXPECT_TRUE(Player().Animator()->IsInState("Run"));
        // The finger is lifted early; she must still go on to the last place it showed.
        m_game.Release();
        m_game.Wait(2);
        EXPECT_LT(glm::distance(Player().Position(), target), 0.1f);
        EXPECT_EQ(Player().IsLRReverse(), target.x < 0);
        EXPECT_EQ(Player().AnimationMoveSpeed(), 0);
        EXPECT_TRUE(Player().Animator()->IsInState("Idle"));
    }
}

TEST_F(SteeringTest, SheTurnsToFollowASlowDrag) {
    const Vec2 start = TouchFor(Player().Position());
    m_game.Drag(start, start - Vec2(60, 0), 20);
    EXPECT_TRUE(Player().IsLRReverse());
}

TEST_F(SteeringTest, TouchesOutsideTheBandSteerToItsEdgesAndNoneSteerWithoutControl) {
    // Pixels count downwards, so 1330, low on the window, leads to the near edge at -9.4, and 600
    // to the far one at 4.7.
    for (const auto& [pixel, depth] : {std::pair{1330.0f, -9.4f}, {600.0f, 4.7f}}) {
        m_game.Tap(Vec2(375, pixel));
        m_game.Wait(1);
        EXPECT_NEAR(Player().Position().z, depth, 0.1f);
    }
    System::State()->ChangeState("Ready");
    m_game.Tap(Vec2(100, 1200));
    EXPECT_FALSE(Player().IsMove());
}

// Her steps in depth are longer than the plain step, so some distances could swing her across the target for ever.
TEST_F(SteeringTest, AWalkInDepthAlwaysEnds) {
    // Tries distances from 2 to just under 2.5 in steps of 0.025, each from the same start. Every
    // walk has ten frames to finish.
    for (float way = 2; way < 2.5f; way += 0.025f) {
        Player().GetNode()->SetWorldPosition({0, Player().Position().y, -4});
        Player().Move({0, kGround, -4 + way}, 0, 0);
        m_game.RunFrames(10);
        EXPECT_FALSE(Player().IsMove()) << way;
    }
}

TEST_F(SteeringTest, AFallingCharacterRefusesMovesAndLandsOnItsShadow) {
    // The height of 25 keeps the enemy in the air through the first wait.
    Chara& enemy = Spawn(1, {6, 25, 0});
    m_game.Wait(0.3);
    EXPECT_FALSE(enemy.IsMove());
    const auto isBelowIt = [&](const LQM::Shadow::LQM_ShadowCircle* a_shadow) {
        return a_shadow->GetNode()->WorldPosition() == Vec3(enemy.Position().x, kGround, enemy.Position().z);
    };
    // Other characters can have shadows too, so it is enough that one of them lies exactly below
    // the enemy.
    EXPECT_TRUE(std::ranges::any_of(TheWorld().FindAll<LQM::Shadow::LQM_ShadowCircle>(), isBelowIt));

    m_game.WaitUntil([&] { return StateOf(enemy) == "Land"; }, "the landing", 2);
    EXPECT_NEAR(enemy.Position().y, kGround, 0.1f);
    enemy.SetDisplay(false);
    EXPECT_FALSE(std::ranges::any_of(TheWorld().FindAll<LQM::Shadow::LQM_ShadowCircle>(), isBelowIt));
}

TEST_F(SteeringTest, FramesOfNoTimeLeaveRootMotionFinite) {
    const float start = Player().Position().x;
    Player().PlayJitsu(1);
    m_game.RunFrames(2);
    // Three frames without time fall into the middle of the attack. Dividing its movement by the
    // frame time would give a value that is not finite, and the position check below would then
    // fail.
    Clock::SetTimeScale(0);
    m_game.RunFrames(3);
    Clock::SetTimeScale(1);
    m_game.Wait(0.6);
    EXPECT_NEAR(Player().Position().x - start, 0.7f, 0.1f);
    EXPECT_EQ(StateOf(Player()), "Move");
}
