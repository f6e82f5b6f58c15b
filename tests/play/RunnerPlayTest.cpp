// The dash runner, played with one finger.
#include "drive/RunnerBot.h"
#include "framework/tables/KVO_Parameter.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"
#include "support/PlayTest.h"

namespace {

using Hub = RZT_VelkorSystem;
using Phase = RZT_VelkorSystem::GamePhaseType;

struct Player {
    const char* m_name;
    int m_chara;
    int m_framesPerSecond;
};

class EveryStageTest : public PlayTest, public testing::WithParamInterface<Player> {
protected:
    EveryStageTest()
        : PlayTest("", {.m_profile = "", .m_overlays = {}, .m_framesPerSecond = GetParam().m_framesPerSecond}) {}
};

TEST_P(EveryStageTest, CanBeClearedByTaps) {
    const int chara = GetParam().m_chara;
    m_game.Command(fmt::format("SetInt PRM_INT_CHARA_INDEX {}", chara));
    int stages = 0;
    for (const KVO_List_StageParam& stage : KVO_System::Parameter()->Stage()) {
        if (!stage.IsRunnerStage()) continue;
        ++stages;
        SCOPED_TRACE(fmt::format("stage {}", stage.m_stagenum));
        RunnerBot::StartRun(m_game, stage.m_stagenum);
        const float limit = Hub::RestTime();
        RunnerBot(RunnerBot::RouteFor(stage.m_stagenum, chara)).PlayToEnd(m_game);
        const float column = Hub::PlayerChara()->GetNode()->WorldPosition().x / 3;
        EXPECT_EQ(Hub::GamePhase(), Phase::Success) << "at column " << column;
        EXPECT_THAT(limit - Hub::RestTime(), testing::AllOf(testing::Ge(30), testing::Le(90)));
        EXPECT_EQ(Hub::PlayerChara()->Life(), Hub::PlayerChara()->LifeMax());
        if (chara == 0) {
            EXPECT_EQ(Hub::GetRainbowStarCount(), 3);
        }
    }
    EXPECT_EQ(stages, 16);
}

INSTANTIATE_TEST_SUITE_P(Runner, EveryStageTest,
                         testing::Values(Player{"Soruna", 0, 60}, Player{"SorunaAt30", 0, 30}, Player{"Mimi", 1, 60},
                                         Player{"Kon", 2, 60}),
                         [](const auto& a_case) { return a_case.param.m_name; });

}  // namespace
