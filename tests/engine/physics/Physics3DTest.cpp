/*
 * Runs 3D scenes frame by frame and checks landings, corners, pushing, drag, overlaps and rays.
 * Fighters are capsules without gravity, so they move as Drive sets them or as others push them,
 * and TouchLog3D records what their colliders are told. The layers come from the fixture: Dead
 * meets only Ground, which lets a dead fighter pass through the living but not through the floor.
 */
#include <fmt/format.h>

#include "engine/data/Yaml.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

class Physics3D : public PhysicsFixture {
protected:
    /// Its top is at y = 0.
    Node* MakeFloor() {
        return Build("{name: Floor, pos: [0, -0.1, 0], layer: Ground, Collider3D: {size: [200, 0.2, 200]}}");
    }

    /// An upright capsule of radius 1 with its feet at its node, and a sensor around it.
    Node* MakeFighter(const std::string& a_name, Vec3 a_feet) {
        // The capsule's centre is at half its height, which puts its lowest point at the node. The
        // sensor reaches 1.5 to the side, half a unit beyond the capsule.
        return Build(fmt::format(R"({{name: {}, pos: [{}, {}, {}],
            Body3D: {{gravityScale: 0, freezeRotation: [true, true, true]}},
            Collider3D: {{shape: Capsule, radius: 1, height: 5, offset: [0, 2.5, 0]}},
            children: [{{name: Sensor, pos: [0, 3, 0], Collider3D: {{shape: Sphere, radius: 1.5, trigger: true}}}}]}})",
                                 a_name, a_feet.x, a_feet.y, a_feet.z));
    }

    void Drive(Node* a_node, Vec3 a_velocity, int a_steps) {
        for (int step = 0; step < a_steps; ++step) {
            a_node->Get<Body3D>()->SetVelocity(a_velocity);
            RunFrames();
        }
    }
};

TEST_F(Physics3D, AFighterLandsExactlyWalksInContactAndLeavesAtOnce) {
    MakeFloor();
    for (const float speed : {5.0f, 70.0f, 2000.0f}) {
        Node* fighter = MakeFighter("Hero", {3, 4, 7});
        auto* log = fighter->Add<TouchLog3D>();
        // Stops at the first step in contact. Speed 5 needs about 48 steps for the 4 units, while
        // speed 2000 covers 33 units in one step and must still not pass the floor, which is 0.2
        // thick.
        for (int step = 0; step < 60 && log->m_stays == 0; ++step) Drive(fighter, {0, -speed, 0}, 1);
        EXPECT_NEAR(fighter->WorldPosition().y, 0.0f, 0.021f) << speed;

        Drive(fighter, {6, 0, -3}, 300);
        EXPECT_EQ(log->Take(), "touch Floor");
        // The landing step and the 300 steps of walking. At 1/60 second each, those lead 30 along
        // x and -15 along z, from (3, 7) to (33, -8).
        EXPECT_EQ(log->m_stays, 301);
        EXPECT_NEAR(log->m_points.back().m_normal.y, 1.0f, 1e-4f);
        EXPECT_LT(glm::distance(fighter->WorldPosition(), Vec3(33, 0, -8)), 0.03f);

        Drive(fighter, {0, 10, 0}, 1);
        EXPECT_EQ(log->Take(), "part Floor");
        fighter->Destroy();
        RunFrames();
    }
}

TEST_F(Physics3D, ABodyThrownIntoACornerStaysInIt) {
    MakeFloor();
    Build("{pos: [10.05, 0, 0], Collider3D: {size: [0.1, 99, 99]}}");
    Build("{pos: [0, 0, 10.05], Collider3D: {size: [99, 99, 0.1]}}");
    for (const char* shape : {"Box", "Sphere"}) {
        Node* item = Build(fmt::format(
            "{{pos: [0, 3, 0], Body3D: {{freezeRotation: [true, true, true]}}, Collider3D: {{shape: {}}}}}", shape));
        // Over 11 units a step on each axis, more than the whole way to the walls. Their inner
        // faces are at 10, so an item half a unit in extent rests at 9.5.
        Drive(item, {700, -900, 800}, 120);
        EXPECT_LT(glm::distance(item->WorldPosition(), Vec3(9.5f, 0.5f, 9.5f)), 0.02f) << shape;
        item->SetActive(false);
    }
}

TEST_F(Physics3D, FightersPushEachOtherUntilOneIsDead) {
    MakeFloor();
    Node* hero = MakeFighter("Hero", {0, 0, 0});
    Node* enemy = MakeFighter("Enemy", {4, 0, 0});
    // Leaves one sensor in play, so the logs hold no events from the enemy's own.
    enemy->FindChild("Sensor")->SetActive(false);
    auto* sensorLog = hero->FindChild("Sensor")->Add<TouchLog3D>();
    auto* enemyLog = enemy->Add<TouchLog3D>();
    Drive(hero, {6, 0, 0}, 60);
    EXPECT_EQ(sensorLog->Take(), "enter Enemy");
    // The sensor meets the enemy at a distance of 1.5 + 1 = 2.5, before the capsules touch at 2,
    // which fixes the order of these events.
    EXPECT_EQ(enemyLog->Take(), "touch Floor, enter Sensor, touch Hero");
    EXPECT_NEAR(enemy->WorldPosition().x - hero->WorldPosition().x, 2.0f, 0.1f);
    EXPECT_GT(enemy->WorldPosition().x, 7.0f);

    enemy->SetLayer(Layers::Find("Dead"));
    Drive(enemy, {-30, -5, 0}, 30);
    EXPECT_LT(enemy->WorldPosition().x, 0.0f);
    EXPECT_NEAR(enemy->WorldPosition().y, 0.0f, 0.01f);
    EXPECT_EQ(enemyLog->Take(), "leave Sensor, part Hero");
}

TEST_F(Physics3D, GravityDragFreezesAndTheKinematicSwitchShapeAFall) {
    Node* node = Build("{Body3D: {drag: 2, angularDrag: 0, freezePosition: [true, false, false]}, Collider3D: {}}");
    auto* body = node->Get<Body3D>();
    body->SetVelocity({5, 0, 0});
    body->SetAngularVelocity({0, 0, 90});
    // The limit counts by its size, so the spin slows to 6 degrees a second but keeps its
    // direction: 300 frames, or 5 seconds, give 30 degrees.
    body->SetMaxAngularSpeed(-6.0f);
    RunFrames(300);
    // With drag 2 the fall stops gaining speed where 2 * v equals gravity.
    EXPECT_NEAR(body->Velocity().y, kGravity / 2.0f, 0.01f);
    EXPECT_EQ(node->WorldPosition().x, 0.0f);
    EXPECT_NEAR(node->LocalAngles().z, 30.0f, 0.1f);

    body->SetKinematic(true);
    node->SetWorldPosition({0, 50, 0});
    RunFrames(10);
    EXPECT_EQ(node->WorldPosition().y, 50.0f);
    body->SetKinematic(false);
    RunFrames();
    // The body keeps its falling speed while it is kinematic, so the first free step moves it by
    // half of gravity times the step.
    EXPECT_NEAR(node->WorldPosition().y, 50.0f + kGravity / 2.0f * Clock::kStepSeconds, 0.001f);
}

TEST_F(Physics3D, FlatCardsUnderATinyRootOverlapToThePixel) {
    Node* root = Build(R"({scale: 0.00308642, children: [
        {name: Left, pos: [-70, 0], Collider3D: {size: [20, 20, 1], trigger: true}},
        {name: Right, pos: [70, 0], Collider3D: {shape: Sphere, radius: 10, trigger: true}},
        {name: Card, pos: [0, 400], Collider3D: {size: [100, 140, 0]}}]})");
    Node* card = root->FindChild("Card");
    auto* log = card->Add<TouchLog3D>();
    const std::pair<Vec2, std::string> moves[] = {
        {{-9, 0}, ""},  {{-11, 0}, "enter Left"},  {{-70, 0}, ""}, {{11, 0}, "leave Left, enter Right"}, {{70, 0}, ""},
        {{70, 79}, ""}, {{70, 81}, "leave Right"},
    };
    for (const auto& [position, expected] : moves) {
        card->SetLocalPosition(Vec3(position, 0));
        RunFrames();
        EXPECT_EQ(log->Take(), expected) << position.x << ", " << position.y;
    }
}

TEST_F(Physics3D, ARayFindsTheFirstSolidOnItsLayers) {
    Node* floor = MakeFloor();
    Node* hero = MakeFighter("Hero", {0, 0, -10});
    const Vec3 eye(0, 7, -35);
    const Vec3 target(0, 0, 5);

    const auto onGround = CastRay3D(eye, target - eye, 10000.0f, LayerMask::Named("Ground"));
    ASSERT_TRUE(onGround);
    EXPECT_EQ(onGround->m_collider->GetNode(), floor);
    EXPECT_LT(glm::distance(onGround->m_point, target), 0.01f);
    // The same ray on all layers is stopped by the hero, who stands in front of the target.
    EXPECT_EQ(CastRay3D(eye, target - eye, 10000.0f, LayerMask::All()).value().m_collider->GetNode(), hero);
    // The length counts in world units, whatever the length of the direction: 20 units end near z
    // = -15, short of the hero.
    EXPECT_FALSE(CastRay3D(eye, target - eye, 20.0f, LayerMask::All()));
    // A ray that starts inside a solid hits it at its starting point.
    EXPECT_EQ(CastRay3D({0, 2, -10}, {0, 1, 0}, 0.1f, LayerMask::All()).value().m_point, Vec3(0, 2, -10));
}

TEST_F(Physics3D, TheCollisionMatrixRefusesUnknownLayers) {
    // The unknown layer stands once as the key and once in the list, as both places must be
    // checked.
    for (const char* settings : {"collisions: {Ghost: [Ground]}", "collisions: {Dead: [Ghost]}"}) {
        EXPECT_THROW(CollisionMatrix(ParseYaml(settings, "settings.yaml")), DataError) << settings;
    }
}

}  // namespace
}  // namespace engine
