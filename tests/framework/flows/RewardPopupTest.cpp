/*
 * Checks the windows that pay out chips and show experience after a round. EnterWith loads a scene
 * that holds the window, still inactive. A test then sets the amounts, activates the window and
 * watches money, sounds, gauge and particles frame by frame. The amounts have to be set before the
 * activation, since that starts the payout.
 */
#include "engine/graphics/ParticleEmitter.h"
#include "engine/widgets/ProgressBar.h"
#include "framework/flows/FlowTest.h"
#include "framework/sound/KVO_SoundManager.h"
#include "ui/results/KVO_UIGetExpPopupWindow.h"
#include "ui/results/KVO_UIResultPopupWindow.h"

namespace {

class RewardPopupTest : public FlowTest {
protected:
    // Entering the scene again gives each case a new window. The search includes inactive nodes
    // because the window is hidden until a test activates it.
    template <class Window>
    Window* EnterWith() {
        Enter("Porch");
        return TheWorld().FindAll<Window>(Search::IncludeInactive).at(0);
    }
};

TEST_F(RewardPopupTest, PaysEveryPointInWavesWhateverIsTapped) {
    // The waves always add up to the total. For 1003 they grow as 100, 150, 200 and 250, and the
    // remaining 303 is split into 150 and 153. A total of 150 is split into 70 and 80, and 0 has
    // no wave at all.
    const struct {
        int m_total;
        std::vector<int> m_waves;
    } cases[] = {{0, {}},         {5, {5}},          {100, {100}},
                 {150, {70, 80}}, {200, {100, 100}}, {1003, {100, 150, 200, 250, 150, 153}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.m_total);
        // Money carries over from one case to the next, so it goes back to 0 to match the running
        // count in paid.
        m_game.Command("SetInt PRM_INT_GAMEMONEY 0");
        auto* window = EnterWith<KVO_UIResultPopupWindow>();
        window->SetPoint(row.m_total, 0, 0, 0, 0);
        window->GetNode()->SetActive(true);

        // The time scale changes at the end of every wave.
        std::vector<int> waves;
        int paid = 0;
        float speed = 1;
        m_game.WaitUntil(
            [&] {
                const bool isDone = window->GetButton(0)->buttonEnabled();
                // Acts as a tap outside the window at every poll, so that the payout is hurried
                // all the time and must still pay the full amount.
                if (!isDone) window->StartTask(window->OnEnterButton(KVO_UIWindow::kOutside));
                // The exchange stores the current time scale and returns the previous one, so a
                // difference marks the end of a wave. The last wave also ends when the button
                // becomes enabled, whether or not the scale has changed.
                const bool hasWaveEnded = std::exchange(speed, Clock::TimeScale()) != Clock::TimeScale() || isDone;
                // A wave is the money gained since the last mark. Nothing is added when there was
                // no gain, which keeps the list empty for a total of 0.
                if (hasWaveEnded && Data().GetGameMoney() > paid) waves.push_back(Data().GetGameMoney() - paid);
                if (hasWaveEnded) paid = Data().GetGameMoney();
                return isDone;
            },
            "the payout");
        EXPECT_EQ(waves, row.m_waves);
        EXPECT_EQ(Clock::TimeScale(), 1);
        Answer(window, 0);
    }
}

TEST_F(RewardPopupTest, QuittingInMidPayoutLosesNothing) {
    auto* window = EnterWith<KVO_UIResultPopupWindow>();
    window->SetPoint(1000, 0, 0, 0, 0);
    window->GetNode()->SetActive(true);
    m_game.WaitUntil([] { return Data().GetGameMoney() > 0; }, "the first chip");
    // Leaves as soon as the first money has arrived, with most of the payout still to come. The
    // full 1000 must be in the store after the new launch.
    m_game.Relaunch();
    EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), 1000);
}

TEST_F(RewardPopupTest, ShowsOnlyTheRowsAndNotesThatApply) {
    auto* window = EnterWith<KVO_UIResultPopupWindow>();
    window->SetBonusTextKey("TXT_UI_RESULT_INITIAL_BONUS");
    window->SetPoint(0, 100, 30, 50, 12);
    window->GetNode()->SetActive(true);
    // Waits until the window is fully open, so that a missing row is one that was left out and not
    // one that is merely late.
    WaitOpen(window);
    for (const char* text : {"First clear", "(50%)", "Missions", "42"}) EXPECT_TRUE(m_game.Shows(text)) << text;
    EXPECT_FALSE(m_game.Shows("Stage clear"));
}

TEST_F(RewardPopupTest, TheGaugeFollowsExperienceAndStaysFullAtTheTopRank) {
    auto* window = EnterWith<KVO_UIGetExpPopupWindow>();
    window->GetNode()->SetActive(true);
    WaitOpen(window);
    const ProgressBar* gauge = window->GetNode()->GetBelow<ProgressBar>();
    // GetExp acts as the experience still missing for the next rank: half of it brings the gauge
    // to the middle, and all of what then remains completes the rank and empties the gauge. The
    // tolerance covers the rounding of the integer half.
    Data().AddExp(Data().GetExp() / 2);
    m_game.RunFrames();
    EXPECT_NEAR(gauge->Value(), 0.5f, 0.02f);
    Data().AddExp(Data().GetExp());
    m_game.RunFrames();
    EXPECT_EQ(gauge->Value(), 0);
    EXPECT_TRUE(KVO_System::Sound()->IsPlayingSE("SE_RESULT_RANK_UP"));
    // There is no further rank to fill towards, so here the gauge stays at 1 instead of dropping
    // to 0.
    Data().ForceSetRank(KVO_System::Parameter()->Rank().back().m_rank);
    m_game.RunFrames();
    EXPECT_EQ(gauge->Value(), 1);
}

TEST_F(RewardPopupTest, AtTheTopRankTheGaugeTicksAndSparklesOnceAsItFillsItsFirstFrame) {
    const KVO_SoundManager* sound = KVO_System::Sound();
    // The rank is set before the window is activated, so the gauge is already at the top rank when
    // it first fills.
    Data().ForceSetRank(KVO_System::Parameter()->Rank().back().m_rank);
    auto* window = EnterWith<KVO_UIGetExpPopupWindow>();
    const ParticleEmitter* sparkles = window->GetNode()->GetBelow<ParticleEmitter>(Search::IncludeInactive);
    window->GetNode()->SetActive(true);
    m_game.WaitUntil([&] { return sparkles->IsEmitting(); }, "the first full frame", 1);
    EXPECT_TRUE(sound->IsPlayingSE("SE_RESULT_EXP_UP"));
    m_game.RunFrames();
    // The particles last a single frame, so they have to be checked right after the frame in which
    // they started.
    EXPECT_FALSE(sparkles->IsEmitting());
    m_game.WaitUntil([&] { return !sound->IsPlayingSE("SE_RESULT_EXP_UP"); }, "the end of the tick");
    // The gauge stays full from here on. Sixty more frames show that being full does not set off
    // the sound or the particles again.
    for (int frame = 0; frame < 60; ++frame) {
        m_game.RunFrames();
        ASSERT_FALSE(sparkles->IsEmitting() || sound->IsPlayingSE("SE_RESULT_EXP_UP")) << "frame " << frame;
    }
}

}  // namespace
