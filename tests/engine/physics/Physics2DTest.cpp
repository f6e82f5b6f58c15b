/*
 * Runs 2D scenes frame by frame and checks where bodies end up and what their colliders are told.
 * Tests build tiles, boxes and a runner from YAML, push the runner with Drive and read the events
 * from a TouchLog2D. A log hears only what happens after it is added, and Take empties its events
 * but not its stay count or points. The expected distances follow from a step of 1/60 second: 120
 * steps at speed 20 cover 40 units.
 */
#include <fmt/format.h>

#include "engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

class Physics2D : public PhysicsFixture {
protected:
    /// Rows from the top, with the bottom left corner at the origin.
    Node* MakeTiles(const std::vector<std::string>& a_rows) {
        // The doubled braces are fmt's escape for single ones. The rows are joined with a
        // backslash and an n, which YAML turns into a line break inside the quotes.
        return Build(fmt::format(R"({{name: Tiles, layer: Ground, TileMapCollider: {{}},
            TileMap: {{legend: [{{key: "#", name: rock}}], rows: "{}"}}}})",
                                 fmt::join(a_rows, "\\n")));
    }

    /// One unit wide and two high, with its feet at its node.
    Node* MakeRunner(Vec2 a_feet, float a_gravityScale = 0.0f) {
        // An offset of 1 lifts the box of height 2 so that its bottom edge is at the node's
        // position.
        return Build(fmt::format(R"({{name: Runner, pos: [{}, {}], Collider2D: {{size: [1, 2], offset: [0, 1]}},
            Body2D: {{gravityScale: {}, freezeRotation: true}}}})",
                                 a_feet.x, a_feet.y, a_gravityScale));
    }

    void Drive(Node* a_node, Vec2 a_velocity, int a_steps) {
        for (int step = 0; step < a_steps; ++step) {
            // Set anew before every step, since a contact or gravity may have changed the velocity
            // in the last one.
            a_node->Get<Body2D>()->SetVelocity(a_velocity);
            RunFrames();
        }
    }
};

TEST_F(Physics2D, ABoxSlidesOverTileSeamsAndStopsAtAWall) {
    MakeTiles({std::string(59, '.') + "#", std::string(60, '#')});
    Node* runner = MakeRunner({1.0f, 1.5f});
    auto* log = runner->Add<TouchLog2D>();

    Drive(runner, {20.0f, -30.0f}, 120);
    EXPECT_NEAR(runner->WorldPosition().x, 41.0f, 0.01f);
    EXPECT_NEAR(runner->WorldPosition().y, 1.0f, 0.01f);
    // A normal that is not straight up would mean the box had caught on a seam between two floor
    // tiles.
    for (const ContactPoint& point : log->m_points) ASSERT_EQ(point.m_normal, Vec3(0, 1, 0));

    Drive(runner, {20.0f, -30.0f}, 120);
    // Drops the points gathered on the way, so that the single step below shows only the contacts
    // at the wall.
    log->m_points.clear();
    Drive(runner, {20.0f, -30.0f}, 1);
    // The wall's face is at x = 59 and the runner is half a unit wide to each side, hence 58.5.
    EXPECT_NEAR(runner->WorldPosition().x, 58.5f, 0.01f);
    EXPECT_THAT(log->m_points, testing::Contains(testing::Field(&ContactPoint::m_normal, Vec3(-1, 0, 0))));
    EXPECT_THAT(log->m_points, testing::Contains(testing::Field(&ContactPoint::m_normal, Vec3(0, 1, 0))));
    // Floor and wall are one collider, so reaching the wall begins no second contact.
    EXPECT_EQ(log->Take(), "touch Tiles");
}

TEST_F(Physics2D, ABoxSlidesFromOneColliderOntoTheNextFarFromTheOrigin) {
    constexpr float kStart = 2000.0f;
    for (int piece = 0; piece < 60; ++piece) {
        // Two tile maps, then two boxes, in turn: this gives every kind of join, tiles to tiles,
        // tiles to box, box to box and box to tiles.
        Node* ground = piece % 4 < 2 ? MakeTiles({"##"}) : Build("{Collider2D: {size: [2, 1], offset: [1, 0.5]}}");
        ground->SetLocalPosition({kStart + 2.0f * piece, 0, 0});
    }
    for (const float fallSpeed : {0.0f, 1.0f, 30.0f}) {
        for (const float speed : {3.1f, 11.3f, 19.7f, 43.0f}) {
            Node* runner = MakeRunner({kStart + 1.0f, 1.2f});
            // Lands the runner before the log is added, so the landing leaves no points in it.
            Drive(runner, {0.0f, -30.0f}, 1);
            auto* log = runner->Add<TouchLog2D>();
            // The step count makes the way about 100 units at any speed. Rounding down loses less
            // than one step, at most 43 / 60 = 0.72, which the tolerance of 0.8 covers.
            Drive(runner, {speed, -fallSpeed}, static_cast<int>(6000.0f / speed));
            EXPECT_NEAR(runner->WorldPosition().x, kStart + 101.0f, 0.8f) << speed << ", " << fallSpeed;
            const auto isWall = [](const ContactPoint& a_point) { return a_point.m_normal.y < 0.99f; };
            EXPECT_EQ(std::ranges::count_if(log->m_points, isWall), 0) << speed << ", " << fallSpeed;
            // Takes the runner out of the way, because the next one travels the same stretch.
            runner->SetActive(false);
        }
    }
}

TEST_F(Physics2D, AContactLastsWithoutForceAndEndsInTheStepOfAJump) {
    auto* groundLog = MakeTiles({std::string(60, '#')})->Add<TouchLog2D>();
    Node* runner = MakeRunner({1.0f, 1.2f});
    auto* log = runner->Add<TouchLog2D>();
    Drive(runner, {0.0f, -40.0f}, 1);
    Drive(runner, {20.0f, 0.0f}, 99);
    RunFrames(1);
    Drive(runner, {0.0f, 0.0f}, 200);
    EXPECT_EQ(log->Take(), "touch Tiles");
    // One stay for each step in contact, the landing step included: 1 + 99 + 1 + 200 = 301. The
    // jump below adds none.
    EXPECT_EQ(log->m_stays, 301);
    // The ground sees the same contact from its own side, so its normal points down.
    EXPECT_EQ(groundLog->m_points.back().m_normal, Vec3(0, -1, 0));

    Drive(runner, {0.0f, 10.0f}, 1);
    EXPECT_EQ(log->Take(), "part Tiles");
    EXPECT_EQ(log->m_stays, 301);
}

TEST_F(Physics2D, MirroringMovesTheShapeButKeepsItsTouches) {
    MakeTiles({"##########"});
    Build("{name: Zone, pos: [5, 2], Collider2D: {size: 4, trigger: true}}");
    Build("{name: Behind, pos: [4.3, 2], Collider2D: {size: 0.1, trigger: true}}");
    Node* runner = Build(R"({pos: [5, 1], Body2D: {freezeRotation: true},
        Collider2D: {shape: Capsule, radius: 0.5, height: 2, offset: [0.3, 1]}})");
    auto* log = runner->Add<TouchLog2D>();
    RunFrames(60);
    log->Take();

    // The offset of 0.3 turns to -0.3, so the capsule moves from x 4.8 to 5.8 over to 4.2 to 5.2
    // and reaches Behind, which ends at 4.35. Zone and Tiles are touched before and after, and
    // must report neither an end nor a new beginning.
    runner->SetLocalScale({-1, 1, 1});
    RunFrames(5);
    EXPECT_EQ(log->Take(), "enter Behind");
    EXPECT_NEAR(runner->WorldPosition().y, 1.0f, 0.01f);
}

TEST_F(Physics2D, TilesCollideInsideHolesAndFollowRemoval) {
    Node* tiles = MakeTiles({"#####.", "#...#.", "#...#.", "#...#.", "#####.", ".....#"});
    Node* runner = MakeRunner({2.5f, 2.5f}, 1.0f);
    auto* log = runner->Add<TouchLog2D>();
    RunFrames(120);
    EXPECT_NEAR(runner->WorldPosition().y, 2.0f, 0.01f);

    // A corner tile away from the runner. The collider changes, yet the contact with the floor
    // must go on without a "part".
    tiles->Get<TileMap>()->RemoveTile({0, 5});
    RunFrames(120);
    EXPECT_EQ(log->Take(), "touch Tiles");

    for (int x = 1; x <= 3; ++x) tiles->Get<TileMap>()->RemoveTile({x, 1});
    // No frame has run since the removal, so the query itself must already see the new tiles.
    EXPECT_FALSE(CastLine2D({1.2f, 1.5f}, {3.8f, 1.5f}, LayerMask::All()));
    RunFrames(60);
    EXPECT_EQ(log->Take(), "part Tiles");
    EXPECT_LT(runner->WorldPosition().y, 0.0f);
}

TEST_F(Physics2D, ALineHitsTheFirstSolidOnItsLayersEvenFromInside) {
    MakeTiles({"####", "####"});
    Build("{name: Crate, pos: [1, 3], layer: Enemy, Collider2D: {}}");
    // The negative scale mirrors the ramp: it runs from x = 10 at height 0 to x = 6 at height 4,
    // which makes it 3 high at x = 7.
    Build("{name: Ramp, pos: [10, 0], scale: [-1, 1], Collider2D: {shape: Polygon, points: [[0, 0], [4, 0], [4, 4]]}}");
    Build("{name: Zone, pos: [1, 5], layer: Ground, Collider2D: {trigger: true}}");
    const struct {
        Vec2 m_from, m_to;
        LayerMask m_layers;
        std::string m_expected;
    } cases[] = {
        {{1, 9}, {1, -9}, LayerMask::All(), "Crate 1.00 3.50"},
        {{1, 9}, {1, -9}, LayerMask::Named("Ground"), "Tiles 1.00 2.00"},
        {{1.2f, 0.5f}, {2.8f, 0.5f}, LayerMask::All(), "Tiles 1.20 0.50"},
        {{9, 1}, {-9, 1}, LayerMask::Named("Ground"), "Tiles 4.00 1.00"},
        {{1, 3}, {1, 3}, LayerMask::All(), "Crate 1.00 3.00"},
        {{7, 9}, {7, -9}, LayerMask::All(), "Ramp 7.00 3.00"},
        {{1, 9}, {1, 3.6f}, LayerMask::All(), "nothing"},
    };
    for (const auto& line : cases) {
        const auto hit = CastLine2D(line.m_from, line.m_to, line.m_layers);
        EXPECT_EQ(
            hit ? fmt::format("{} {:.2f} {:.2f}", hit->m_collider->GetNode()->Name(), hit->m_point.x, hit->m_point.y)
                : "nothing",
            line.m_expected);
    }
}

TEST_F(Physics2D, AFastBallMissesNeitherAThinTriggerNorAThinSolid) {
    for (const char* wallBody : {"", "Body2D: {gravityScale: 0, mass: 1000, freezeRotation: true}"}) {
        Build("{name: Gate, pos: [7.3, 0], Collider2D: {size: [0.05, 9], trigger: true}}");
        Build(fmt::format("{{name: Wall, pos: [22, 0], Collider2D: {{size: [0.1, 9]}}, {}}}", wallBody));
        Node* ball = Build("{Body2D: {gravityScale: 0}, Collider2D: {shape: Circle, radius: 0.3, bounce: 1}}");
        auto* log = ball->Add<TouchLog2D>();
        // That is 5 units a step. The ball is at 5 and 10 around the gate at 7.3, and at 20 and 25
        // around the wall at 22, so checking only the places where steps end would miss both.
        ball->Get<Body2D>()->SetVelocity({300.0f, 0.0f});
        // Enough to reach the wall and turn back, but too few to get to the gate again.
        RunFrames(6);
        EXPECT_EQ(log->Take(), "enter Gate, leave Gate, touch Wall, part Wall") << wallBody;
        EXPECT_NEAR(ball->Get<Body2D>()->Velocity().x, -300.0f, 1.0f);
        TheWorld().DestroyEverything();
    }
}

TEST_F(Physics2D, ASleepingBallWaitsForTheZoneAndStaysInItAsATrigger) {
    MakeTiles({"##########"});
    Node* zone = Build("{name: Zone, pos: [-50, 0], Collider2D: {size: 40, trigger: true}}");
    Node* ball = Build("{pos: [5, 4], Body2D: {}, Collider2D: {shape: Circle}}");
    auto* log = ball->Add<TouchLog2D>();
    ball->Get<Body2D>()->Sleep();
    RunFrames(30);
    // The zone now covers x from -20 to 20 and so takes in the ball. The sleeping ball is told of
    // it, counts a stay in each of the 30 frames and does not fall.
    zone->SetLocalPosition({0, 0, 0});
    RunFrames(30);
    EXPECT_EQ(log->Take(), "enter Zone");
    EXPECT_EQ(log->m_stays, 30);
    EXPECT_EQ(ball->WorldPosition(), Vec3(5, 4, 0));

    ball->Get<Body2D>()->SetVelocity({0.0f, -1.0f});
    RunFrames(60);
    EXPECT_EQ(log->Take(), "touch Tiles");

    // As a trigger the ball sinks through the floor. The contact gives way to an overlap, and no
    // "part Tiles" is reported.
    ball->Get<Collider2D>()->SetTrigger(true);
    ball->Get<Body2D>()->SetVelocity({0.0f, -1.0f});
    RunFrames(180);
    EXPECT_EQ(log->Take(), "enter Tiles, leave Tiles, leave Zone");
}

TEST_F(Physics2D, ACallbackMaySwitchOffOrDestroyItsOwnSide) {
    const std::function<void(Node*)> reactions[] = {
        [](Node* a_node) { a_node->Get<Collider2D>()->SetEnabled(false); },
        [](Node* a_node) { a_node->SetActive(false); },
        [](Node* a_node) {
            a_node->Get<Body2D>()->SetEnabled(false);
            a_node->Get<Body2D>()->DestroyComponent();
            a_node->Destroy();
        },
    };
    auto* groundLog = MakeTiles({"####"})->Add<TouchLog2D>();
    for (const auto& react : reactions) {
        Node* runner = MakeRunner({2.0f, 1.5f}, 1.0f);
        int calls = 0;
        // The reaction runs inside the physics callback. A single call means that the runner hears
        // nothing more after it, not even an end, and the ground gets no "part" either.
        runner->Add<TouchLog2D>()->m_onEvent = [&] {
            ++calls;
            react(runner);
        };
        RunFrames(60);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(groundLog->Take(), "touch Runner");
    }
}

TEST_F(Physics2D, CollidersOfOneBodyNeverMeet) {
    Node* runner = MakeRunner({0.0f, 0.0f});
    Node* wing = Build("{name: Wing, pos: [0, 1], Collider2D: {trigger: true}}");
    auto* log = runner->Add<TouchLog2D>();
    RunFrames();
    // As a child of the runner, the wing's collider belongs to the runner's body, so the overlap
    // ends although the two still cover each other. Taking it out again begins a new one.
    wing->SetParent(runner);
    Drive(runner, {10.0f, 0.0f}, 10);
    EXPECT_EQ(log->Take(), "enter Wing, leave Wing");

    wing->SetParent(nullptr);
    RunFrames();
    EXPECT_EQ(log->Take(), "enter Wing");
}

TEST_F(Physics2D, ASleeperFallsWhenItsFloorIsMovedOrItsLayerNoLongerMeetsIt) {
    Node* shelf = Build("{pos: [0, -0.5], Collider2D: {}}");
    Build("{pos: [0, -3.5], layer: Enemy, Collider2D: {}}");
    Build("{pos: [0, -6.5], layer: Ground, Collider2D: {}}");
    Node* runner = MakeRunner({0.0f, 0.0f}, 1.0f);
    RunFrames(120);
    // Nothing touches the sleeping runner here, so losing its floor has to wake it. It lands on
    // the Enemy box, whose top is at -3.
    shelf->SetLocalPosition({9, 0, 0});
    RunFrames(120);
    EXPECT_NEAR(runner->WorldPosition().y, -3.0f, 0.01f);
    // Dead meets only Ground, so the Enemy box no longer holds the runner and it falls on to -6.
    runner->SetLayer(Layers::Find("Dead"));
    RunFrames(120);
    EXPECT_NEAR(runner->WorldPosition().y, -6.0f, 0.01f);
}

TEST_F(Physics2D, AStepSearchesOnlyAroundWhatMoves) {
    MakeTiles({std::string(500, '#')});
    for (int x = 10; x < 500; ++x) Build(fmt::format("{{pos: [{}, 1], Collider2D: {{trigger: true}}}}", x));
    Build("{pos: [300, 1.5], Body2D: {}, Collider2D: {}}");
    Node* runner = MakeRunner({1.0f, 5.0f});
    // Gives the box at x = 300 time to fall asleep, as its searches would otherwise be counted
    // below.
    RunFrames(120);
    const std::size_t before = PhysicsSearchCount();
    Drive(runner, {20.0f, 0.0f}, 100);
    // One search for each step, made for the runner alone, despite 490 triggers and a second body.
    EXPECT_EQ(PhysicsSearchCount() - before, 100U);
}

}  // namespace
}  // namespace engine
