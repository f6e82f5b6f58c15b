/*
 * Plays a battle against a small level table and checks how bursts of enemies, defeats and level
 * changes follow one another. The fixture writes the table, runs the base setup and then starts
 * the battle; the tests move game time on and take enemies out by hand, so the intervals of the
 * table decide what is in play at each check. A last test plays no battle and hands broken rows to
 * the asset checker.
 */
#include <fmt/format.h>

#include "battle/effects/CameraPostEffect.h"
#include "battle/effects/LQM_RainController.h"
#include "battle/objects/HQV_Item.h"
#include "drive/CheckAssets.h"
#include "engine/core/TemporaryFolder.h"
#include "support/ArenaTest.h"

namespace {

class EnemyWavesTest : public ArenaTest {
protected:
    void SetUp() override {
        // The weights [0, 1] leave only the burst of 3 to be drawn from [9, 3], so the first row
        // plays the same on every run.
        WriteAsset("tables/battle/BattleLevels.yaml", R"(
defaults: {beginInterval: 0.5, spawnInterval: 50, nextInterval: 0.2, spawnContinueInterval: 0.1}
list:
  - {enemyStockCount: 4, enemyMax: 2, enemySpawnCount: [9, 3], enemySpawnWeight: [0, 1], dropItem: 2}
  - {enemyStockCount: 1, enemyMax: 5, enemySpawnCount: [5], enemySpawnWeight: [0], rainForce: 0.3, cameraEffectForce: 0.25}
  - {enemyStockCount: 9, enemyMax: 9}
)");
        ArenaTest::SetUp();
        StartBattle();
    }

    static std::size_t InPlay() { return Waves().ActiveList().size(); }
    // Takes the front of the active list, so at least one enemy has to be in play.
    static void DefeatOne() { Waves().DeactivateChara(Waves().ActiveList().front()); }
};

TEST_F(EnemyWavesTest, BurstsKeepToTheLimitsAndKillsRaiseTheLevelUntilTheLastRow) {
    m_game.Wait(0.4);
    EXPECT_EQ(InPlay(), 0U);
    m_game.Wait(0.6);
    EXPECT_EQ(InPlay(), 2U) << "the third of the burst waits for a place";
    // The first row allows 2 in play, so this defeat lets the waiting third in. That uses up the
    // burst and 3 of the stock of 4.
    DefeatOne();
    m_game.RunFrames();
    EXPECT_EQ(InPlay(), 2U);

    DefeatOne();
    m_game.Wait(0.5);
    EXPECT_EQ(InPlay(), 1U) << "the next burst is far off";
    // With the field empty the wait is nextInterval, 0.2, in place of spawnInterval, 50.
    DefeatOne();
    m_game.Wait(0.6);
    ASSERT_EQ(InPlay(), 1U) << "an empty field cuts the wait, and the stock has one enemy left";

    // The place is copied before the defeat, which takes the enemy off the active list.
    const Vec3 lastPlace = Waves().ActiveList().front()->Position();
    DefeatOne();
    EXPECT_EQ(Waves().LevelIndex(), 1);
    const auto& drop = Find<LQM::Object::HQV_Item>();
    EXPECT_EQ(drop.GetNode()->Name(), "Skewer");
    EXPECT_NEAR(glm::distance(drop.Position(), lastPlace + Vec3(0, 40, 0)), 0, 0.001);
    m_game.Wait(1.5);
    EXPECT_FLOAT_EQ(Find<LQM_RainController>().RainValueSlider(), 0.3f);
    EXPECT_FLOAT_EQ(KVO_System::CameraMonoEffect()->Strength(), 0.25f);

    // The burst of 5 is cut to the stock of 1.
    ASSERT_EQ(InPlay(), 1U);
    DefeatOne();
    EXPECT_EQ(FlowState(), "Clear");
    m_game.Wait(1);
    EXPECT_EQ(InPlay(), 0U) << "the last row is not played";
}

TEST_F(EnemyWavesTest, AStateThatEnablesControlStartsTheLevelAgain) {
    m_game.Wait(1);
    DefeatOne();
    ASSERT_EQ(Waves().KillCount(), 1);
    System::State()->ChangeState("InGame");
    EXPECT_EQ(Waves().KillCount(), 0);
    EXPECT_EQ(Waves().CurrentPhase(), HQV_EnemyManager::Phase::BeginWait);
}

TEST(EnemyWavesCheck, ALevelMustWeighEachBurstAndDropOnlyWhatTheWavesHold) {
    // The first row has two counts but one weight, the second an item number that the checker
    // refuses. ElementsAre with one matcher also demands that no further fault is reported.
    for (const auto& [row, fault] : {std::pair{"{level: 8, enemySpawnCount: [1, 2], enemySpawnWeight: [1]}",
                                               "level 8 of the mode 0 needs a weight"},
                                     {"{level: 9, dropItem: 4}", "level 9 of the mode 0 drops the item 4"}}) {
        const engine::TemporaryFolder overlay;
        overlay.Write("tables/battle/BattleLevels.broken.yaml", fmt::format("list: [{}]", row));
        EXPECT_THAT(CheckAssets({overlay.Path()}), testing::ElementsAre(testing::HasSubstr(fault)));
    }
}

}  // namespace
