// The dash runner, played with one finger.
#include <sndfile.hh>

#include <cmath>
#include <map>
#include <set>

#include "drive/bots/RunnerBot.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Asset.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/stage/TileTables.h"
#include "runner/weather/RZT_Rain.h"
#include "support/PlayTest.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"

namespace {

using Hub = RZT_VelkorSystem;
using Phase = RZT_VelkorSystem::GamePhaseType;

// One case of the stage test. The name becomes part of the test's name, so it has to be unique and
// made of letters and digits.
struct Player {
    const char* m_name;
    int m_chara;
    int m_framesPerSecond;
};

class EveryStageTest : public PlayTest, public testing::WithParamInterface<Player> {
protected:
    // The frame rate has to reach the game when it is built, so it is taken from the parameter
    // here and not in the test body.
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
        // Read before the bot plays, so that the difference at the end is the time the run took,
        // which has to lie between 30 and 90.
        const float limit = Hub::RestTime();
        RunnerBot(RunnerBot::RouteFor(stage.m_stagenum, chara)).PlayToEnd(m_game);
        // A column is 3 units wide, so a runner at x = 36 stopped at column 12. It serves only to
        // tell where a failed run ended.
        const float column = Hub::PlayerChara()->GetNode()->WorldPosition().x / 3;
        EXPECT_EQ(Hub::GamePhase(), Phase::Success) << "at column " << column;
        EXPECT_THAT(limit - Hub::RestTime(), testing::AllOf(testing::Ge(30), testing::Le(90)));
        EXPECT_EQ(Hub::PlayerChara()->Life(), Hub::PlayerChara()->LifeMax());
        if (chara == 0) {
            // Only character 0 is held to collecting all three stars. The others have to reach the
            // goal without losing life.
            EXPECT_EQ(Hub::GetRainbowStarCount(), 3);
        }
    }
    // Guards the loop itself, which would pass without a single run if no stage counted as a
    // runner stage.
    EXPECT_EQ(stages, 16);
}

INSTANTIATE_TEST_SUITE_P(Runner, EveryStageTest,
                         testing::Values(Player{"Soruna", 0, 60}, Player{"SorunaAt30", 0, 30}, Player{"Mimi", 1, 60},
                                         Player{"Kon", 2, 60}),
                         [](const auto& a_case) { return a_case.param.m_name; });

class RunnerPlayTest : public PlayTest {
protected:
    /// Taps through the heroine's lines, if there are any, and sits out the intro.
    void WaitForStart() {
        // On a retry or a next stage the hub of the run before may still be there, so its mere
        // presence does not show that the new run has loaded. The loop taps on until the instance
        // differs from this one, at most 40 times half a second.
        const Ref<Hub> last = Hub::Instance();
        for (int tap = 0; tap < 40 && (!Hub::Instance() || Hub::Instance() == last); ++tap) {
            m_game.Wait(0.5);
            m_game.Tap(Vec2(375, 400));
        }
        m_game.WaitUntil([] { return Hub::GamePhase() == Phase::Start; }, "the start");
    }
    void ChooseFirstNormalStage() {
        Enter("Home");
        m_game.TapWhenReady("Normal");
        m_game.TapWhenReady("Decide");
        m_game.WaitUntil([&] { return m_game.Shows("Last night's storm"); }, "the stage's scenario");
        WaitForStart();
    }
};

TEST_F(RunnerPlayTest, FromHomeToTheGoalAndOnAndAllOfItIsKept) {
    // Shows that stage 12 starts out closed, so that the flag found after the relaunch was earned
    // by this run.
    EXPECT_EQ(Value("PRM_FLAG_IS_VELKOR_DIF_12"), 0);
    ChooseFirstNormalStage();
    RunnerBot(RunnerBot::RouteFor(11)).PlayToEnd(m_game);
    m_game.WaitUntil([&] { return m_game.CanTap("NextSlot/Next"); }, "the way on");
    const int score = Hub::GetScore();
    m_game.WaitUntil([&] { return m_game.Shows(std::to_string(score)); }, "the tally");

    m_game.TapWhenReady("NextSlot/Next");
    WaitForStart();
    EXPECT_EQ(Hub::CurrentStage()->m_stagenum, 12);
    // Stage 12 is left unfinished on purpose: after the relaunch its clear flag and the opening of
    // stage 13 must still be 0.
    m_game.TapWhenReady("BackButton");
    m_game.TapWhenReady("Yes");
    m_game.WaitScene("Home");

    m_game.Relaunch();
    Boot();
    EXPECT_EQ(Value("PRM_INT_STARCOUNT_0_11"), score);
    for (const char* flag : {"IS_VELKOR_CLEAR_11", "IS_VELKOR_DIF_12", "IS_VELKORHARD_DIF_21", "IS_RAINBOWSTAR_11_0",
                             "IS_RAINBOWSTAR_11_2"}) {
        EXPECT_EQ(Value(std::string("PRM_FLAG_") + flag), 1) << flag;
    }
    EXPECT_EQ(Value("PRM_FLAG_IS_VELKOR_CLEAR_12"), 0);
    EXPECT_EQ(Value("PRM_FLAG_IS_VELKOR_DIF_13"), 0);
}

TEST_F(RunnerPlayTest, ALostRunCanBeTriedAgainAndAWonOneIsRewarded) {
    ChooseFirstNormalStage();
    // No tap is made here, so the run has to be lost by itself.
    m_game.WaitUntil(Hub::IsGameEnd, "the end of a run without a tap", 90);
    EXPECT_EQ(Hub::GamePhase(), Phase::Failure);
    m_game.TapWhenReady("UIRestartButton");
    WaitForStart();
    RunnerBot(RunnerBot::RouteFor(11)).PlayToEnd(m_game);
    m_game.TapWhenReady("Collect");
    m_game.WaitScene("Result");
    m_game.Monkey(20);
    EXPECT_GT(Value("PRM_INT_GAMEMONEY"), 0);
}

/// How closely a stretch of the mix follows a clip that starts at its beginning, give or take a few samples.
struct ClipMatch {
    double m_correlation = 0;
    double m_gain = 0;  ///< What the clip is scaled by in the mix.

    static ClipMatch Find(const std::vector<float>& a_mix, const std::vector<float>& a_clip) {
        constexpr size_t kLeeway = 64;
        ClipMatch best;
        // Every lag reads a whole clip from the mix, so a mix that is too short gives a match of 0
        // instead of a read past its end.
        if (a_mix.size() < a_clip.size() + kLeeway) return best;
        double clipEnergy = 0;
        for (const float sample : a_clip) clipEnergy += sample * sample;
        for (size_t lag = 0; lag < kLeeway; ++lag) {
            double product = 0;
            double mixEnergy = 0;
            for (size_t i = 0; i < a_clip.size(); ++i) {
                product += a_mix[lag + i] * a_clip[i];
                mixEnergy += a_mix[lag + i] * a_mix[lag + i];
            }
            // Dividing by both energies makes the correlation independent of loudness, and the
            // gain is told apart from it. For a clip of {1, 2} heard as {0.5, 1}, the product is
            // 2.5 and the energies are 5 and 1.25, so the correlation is 2.5 / 2.5 = 1 and the
            // gain 2.5 / 5 = 0.5. A silent stretch counts as 0, which avoids a division by zero.
            const double correlation = mixEnergy > 0 ? product / std::sqrt(clipEnergy * mixEnergy) : 0;
            if (correlation > best.m_correlation) best = {correlation, product / clipEnergy};
        }
        return best;
    }
};

TEST_F(RunnerPlayTest, ALostRunEndsOnItsJingleInTheEndingStageToo) {
    const auto clip = AudioClip::Find("SE_GAME_FAILURE");
    ASSERT_TRUE(clip);
    SndfileHandle file(clip->m_file.string());
    // The clip is compared sample by sample with a single channel of the mix, so it must have one
    // channel itself.
    ASSERT_EQ(file.channels(), 1);
    std::vector<float> jingle(file.frames());
    file.read(jingle.data(), std::ssize(jingle));

    ASSERT_TRUE(Mixer::Instance().OpenLoopback());
    std::vector<float> heard;  // The left channel, from the frame the jingle starts.
    m_game.WatchFrames([&] {
        // Rendered in every frame, even before the jingle, so that the mixer keeps pace with the
        // game. Each call asks for as many samples as one frame lasts.
        const std::vector<float> mix =
            Mixer::Instance().Render(std::lround(Mixer::kSampleRate * m_game.FrameSeconds()));
        // Once the first samples are in, recording goes on even after the sound has stopped
        // playing.
        if (heard.empty() && !KVO_System::Sound()->IsPlayingSE("SE_GAME_FAILURE")) return;
        for (size_t i = 0; i < mix.size(); i += 2) heard.push_back(mix[i]);
    });
    // The ending stage runs with the effects turned down until its clock runs out; this loss comes before that.
    for (const int stage : {11, 17}) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        RunnerBot::StartRun(m_game, stage);
        // Drops what was heard in the stage before, so that recording waits for the jingle again
        // and the match starts at its beginning.
        heard.clear();
        m_game.Command("GameOver");
        // The recording has to outlast the clip and the leeway, or Find returns no match.
        m_game.Wait(3);
        const ClipMatch match = ClipMatch::Find(heard, jingle);
        EXPECT_GT(match.m_correlation, 0.9);
        EXPECT_GT(match.m_gain, 0.3);
    }
    // The callback refers to local variables of this test, so it has to be taken away before they
    // go.
    m_game.WatchFrames({});
}

/// Where a run stands: its clock and its stars, and the place of every node that the scene brought.
struct RunMoment {
    float m_restTime = 0;
    float m_stageTime = 0;
    int m_stars = 0;
    std::map<std::string, Vec3> m_places;

    static RunMoment Now() {
        RunMoment moment{Hub::RestTime(), Hub::StageTime(), Hub::StarCount(), {}};
        for (Node* root : TheWorld().Roots()) {
            // Kept roots are left out, together with everything below them.
            if (!root->IsKept()) moment.Note(*root);
        }
        return moment;
    }
    void Note(Node& a_node) {
        // Nodes that share a path also share an entry, and the one visited last stays in it.
        m_places[a_node.Path()] = a_node.WorldPosition();
        for (Node* child : a_node.Children()) Note(*child);
    }
    float RunnerX() const { return m_places.at(Hub::PlayerChara()->GetNode()->Path()).x; }
};

TEST_F(RunnerPlayTest, TheRunStandsStillBehindItsGiveUpQuestionAndGoesOnAfterANo) {
    const KVO_UIWindow* question = KVO_System::UICommon()->CommonPopup();
    RunnerBot::StartRun(m_game, 16);
    m_game.Wait(4);
    m_game.TapWhenReady("BackButton");
    // Waits until the question has finished opening, so that the first moment is taken with the
    // run already at rest.
    m_game.WaitUntil([&] { return question->IsOpen() && !question->IsOpening(); }, "the question");
    const RunMoment asked = RunMoment::Now();
    m_game.Wait(5);
    const RunMoment waited = RunMoment::Now();
    // Compared exactly and without tolerance, since a clock that stands still must not change at
    // all.
    EXPECT_EQ(waited.m_restTime, asked.m_restTime);
    EXPECT_EQ(waited.m_stageTime, asked.m_stageTime);
    EXPECT_EQ(waited.m_stars, asked.m_stars);
    // A node that vanished during the wait makes at() throw. Nodes that were added are not
    // compared.
    for (const auto& [path, place] : asked.m_places) EXPECT_EQ(waited.m_places.at(path), place) << path;
    EXPECT_TRUE(m_game.Shows("Give up and go back home?"));

    m_game.TapWhenReady("No");
    m_game.WaitUntil([&] { return !question->IsOpen(); }, "the answer");
    m_game.Wait(2);
    const RunMoment resumed = RunMoment::Now();
    EXPECT_FALSE(Hub::IsGameEnd());
    // Of the 2 seconds waited, at least 1.5 must have passed on the clock.
    EXPECT_LT(resumed.m_restTime, asked.m_restTime - 1.5f);
    EXPECT_GT(resumed.m_stageTime, asked.m_stageTime + 1.5f);
    EXPECT_GT(resumed.RunnerX(), asked.RunnerX() + 1);
}

TEST_F(RunnerPlayTest, BetweenThemUseEveryCourseObjectAndTheStorm) {
    std::set<std::string> unused;
    for (const RZT_List_ItemParam& row : Asset<RZT_List_ItemParamData>::Load("RunnerItems")->list)
        unused.insert(row.m_prefab.Name() + "(Clone)");
    bool hasRained = false;
    for (const KVO_List_StageParam& stage : KVO_System::Parameter()->Stage()) {
        if (!stage.IsRunnerStage()) continue;
        RunnerBot::StartRun(m_game, stage.m_stagenum);
        // Names are struck off across all stages, so what is left at the end was placed at the
        // root by none of them.
        for (const Node* root : TheWorld().Roots()) unused.erase(root->Name());
        hasRained = hasRained || !TheWorld().FindAll<RZT_Rain>().empty();
    }
    EXPECT_THAT(unused, testing::IsEmpty());
    EXPECT_TRUE(hasRained);
}

}  // namespace
