/*
 * Measures the battle with a full crowd: it starts the crowd mode with the overlaid assets, waits
 * for ten enemies, holds a finger down and lets KeepFighting move it before each frame. The
 * renderer's own counts are reported after the timing.
 */
#include "app/Installation.h"
#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/waves/HQV_EnemyManager.h"
#include "drive/Driver.h"
#include "drive/bench/Bench.h"
#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"

namespace {

using LQM::OmbristSystem;

/// The mode of BattleLevels.crowd.yaml.
constexpr int kCrowdMode = 99;
constexpr std::size_t kCrowd = 10;

/// Sweeps a finger from side to side, and keeps the fighter alive.
void KeepFighting() {
    // x swings between 75 and 675 and back in about 3.1 s of game time, as the sine's argument
    // grows by 2 a second.
    Input::QueueMove({375 + 300 * std::sin(Clock::Time() * 2), 260});
    auto* player = OmbristSystem::CharaManager()->PlayerChara();
    if (player->Life() < player->LifeMax()) player->Cure(player->LifeMax() - player->Life());
}

}  // namespace

void BenchBattle(Bench& a_bench) {
    Driver::Options options;
    options.m_overlays = {Installation::SourceFolder() + "/tools/drive/bench/assets"};
    Driver driver(options);
    a_bench.Enter(driver, "Soruna");

    OmbristSystem::Instance()->OnButtonMainMenu(kCrowdMode);
    const HQV_EnemyManager* waves = OmbristSystem::Instance()->EnemyManager();
    driver.WaitUntil([waves] { return waves->ActiveList().size() == kCrowd; }, "ten enemies");
    // The finger goes down before MeasurePlay, so that KeepFighting's moves drag it.
    driver.Press({375, 1074});
    a_bench.MeasurePlay(driver, "Soruna, ten enemies in rain", Bench::kBattleLayers, KeepFighting);
    // Read after MeasurePlay, so the counts belong to the crowded battle.
    const engine::DrawStatistics& drawn = engine::RunLocal<engine::Renderer>().Statistics();
    a_bench.Report("Soruna, ten enemies in rain", "area painted", drawn.m_filledLayers, "screens");
    a_bench.Report("Soruna, ten enemies in rain", "draw calls", drawn.m_drawCalls, "");
}
