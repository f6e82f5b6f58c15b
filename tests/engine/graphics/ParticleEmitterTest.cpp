/*
 * Builds emitters from short strings of fields, lets them run for set times, and checks their
 * particle counts, playing state and pixels. The count and state tests run whole engine frames
 * with RunSeconds. The pixel tests step an emitter by hand with Simulate and then call Shoot,
 * since At and Statistics report on a shot that has been taken.
 */
#include "engine/graphics/ParticleEmitter.h"

#include "engine/graphics/PixelTest.h"

using namespace engine;

class ParticleEmitterTest : public PixelTest {
protected:
    ParticleEmitter* Emitter(const std::string& a_fields) {
        return Build("ParticleEmitter: {" + a_fields + "}")->Get<ParticleEmitter>();
    }
};

TEST_F(ParticleEmitterTest, CountsFollowBurstRateDelayLoopAndLimit) {
    // Looping bursts fall at 0, 0.4 and 0.8 seconds, so 3 * 7 = 21 live. A rate of 20.5 for 0.5
    // seconds gives 10.25, and a prewarmed loop holds its steady 10.2 * 3 = 30.6 from the start.
    // The check below allows one either way.
    const std::pair<const char*, int> aliveAfterASecond[] = {
        {"burst: 7, life: 9", 7},
        {"burst: 7, life: 0.5", 0},
        {"burst: 7, life: 9, delay: 2", 0},
        {"burst: 7, life: 9, autoPlay: false", 0},
        {"burst: 7, life: 9, loop: true, duration: 0.4", 21},
        {"rate: 20.5, life: 9, duration: 0.5", 10},
        {"rate: 10.2, life: 3, loop: true, prewarm: true", 30},
        {"rate: 1000, life: 9, limit: 50", 50},
    };
    for (const auto& [fields, count] : aliveAfterASecond) {
        ParticleEmitter* emitter = Emitter(fields);
        RunSeconds(1);
        EXPECT_NEAR(emitter->ParticleCount(), count, 1) << fields;
    }
}

TEST_F(ParticleEmitterTest, PlaysUntilItsLastParticleIsGoneAndLeavesTheGamesNumbersAlone) {
    // Seeding twice makes the next value known. If the emitter drew from Random in between, the
    // last comparison would see a later value.
    Random::Seed(5);
    const float expected = Random::Value();
    Random::Seed(5);
    ParticleEmitter* emitter = Emitter("rate: 30, life: 0.5, loop: true");
    RunSeconds(1);
    emitter->Stop();
    // The youngest particles outlive the stop by up to 0.5 seconds: after 0.3 some remain, after
    // 0.6 none do.
    RunSeconds(0.3);
    EXPECT_TRUE(emitter->IsPlaying());
    RunSeconds(0.3);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(Random::Value(), expected);

    emitter->GetNode()->SetActive(false);
    emitter->GetNode()->SetActive(true);
    EXPECT_TRUE(emitter->IsPlaying());
}

TEST_F(ParticleEmitterTest, WorldParticlesStayBehindAndStretchAlongTheirMotion) {
    const std::string common = "burst: 1, life: 2, size: 20, speed: 100, direction: 0, spread: 0, stretch: 1, ";
    for (ParticleEmitter* emitter :
         {Emitter(common + "space: World, colorOverLife: [white, 00FF00, 00FF00, 00FF00, white]"),
          Emitter(common + "sprite: test/red")}) {
        // A step of no time emits the burst before the node moves. One second at speed 100 then
        // brings the centre to x 100, at half of its life, where the middle colour of the five
        // applies. A particle of size 20 reaches x 150 only if stretched.
        emitter->Simulate(0);
        emitter->GetNode()->SetLocalPosition({0, 300, 0});
        emitter->Simulate(1);
    }
    Shoot();
    EXPECT_EQ(At(150, 0), kGreen);
    EXPECT_EQ(At(100, 15), kBlack);
    EXPECT_EQ(At(50, 300), kRed);
}

TEST_F(ParticleEmitterTest, UprightParticlesLeaveOutTheEmptyPartsOfTheirArtAndTurnedOnesDrawItWhole) {
    WriteAsset("atlases/patched.yaml", R"(
pixelsPerUnit: 1
pages: [test.0.texels]
sprites:
  quarters: {page: 0, rect: [1, 1, 30, 30], size: [100, 100], patches: [[0, 0.5, 0.5, 0.5]]}
)");
    const std::string common = "burst: 1, life: 2, size: 200, speed: 0, sprite: patched/quarters, ";
    Emitter(common + "rotation: 0")->Simulate(0);
    Shoot();
    const auto shown = [&](float a_x, float a_y) {
        std::string colours;
        for (const Vec2 quarter : {Vec2(-50, 50), Vec2(50, 50), Vec2(-50, -50), Vec2(50, -50)})
            colours += At(a_x + quarter.x, a_y + quarter.y) == kBlack ? '.' : '#';
        return colours;
    };
    EXPECT_EQ(shown(0, 0), "#...") << "only the patch is drawn";
    EXPECT_EQ(At(-50, 50), kRed);
    // The patch is half the art each way, a quarter of its area, so the whole art must later fill
    // four times this.
    const float patchLayers = Statistics().m_filledLayers;

    TheWorld().FindAll<ParticleEmitter>().front()->GetNode()->SetLocalAngles({0, 0, 90});
    Shoot();
    EXPECT_EQ(shown(0, 0), "####") << "a turned emitter draws the whole art";
    EXPECT_NEAR(Statistics().m_filledLayers, 4 * patchLayers, 1e-3 * patchLayers);
}
