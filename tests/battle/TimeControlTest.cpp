/*
 * Checks how the pause, the fast-forward and the zone act on the clock scale and on who keeps
 * moving. The fixture waits for a first enemy and hands over while it is still falling, because
 * its fall is what shows whether the fight runs or stands. Requests for a control mode take effect
 * at the end of a frame, so the tests run frames between a request and the check of its result.
 */
#include "battle/system/LQM_TimeManager.h"
#include "battle/system/Pauser.h"
#include "battle/ui/UIPausePopup.h"
#include "engine/animation/Animator.h"
#include "framework/sound/KVO_SoundManager.h"
#include "support/ArenaTest.h"

namespace {

using Mode = LQM::LQM_TimeManager::ControlType;

class TimeControlTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        StartBattle();
        m_game.WaitUntil([] { return !Waves().ActiveList().empty(); }, "an enemy");
        m_game.Wait(0.2);
    }

    /// Whether the first enemy, which is still falling, gets any further.
    bool EnemyMoves() {
        // The position is copied, so the comparison is with the place before the three frames.
        const Vec3 before = Waves().ActiveList().front()->Position();
        m_game.RunFrames(3);
        return Waves().ActiveList().front()->Position() != before;
    }
    void Resume() {
        m_game.TapWhenReady("Resume");
        m_game.WaitUntil([] { return !KVO_System::UIPausePopup()->IsActive(); }, "the end of the pause");
        m_game.RunFrames();
    }
};

TEST_F(TimeControlTest, APauseFreezesTheFightAndSuspendsTheFastForward) {
    m_game.TapWhenReady("HardDropButton");
    m_game.RunFrames();
    EXPECT_EQ(Clock::TimeScale(), 4);

    // Switched off by hand before the pause, so that a resume which simply enabled everything
    // would show up below.
    Player().Animator()->SetEnabled(false);
    m_game.Tap("PauseButton");
    m_game.Wait(1);
    // The pause brings the scale down to 1, not 0: the enemy stands still although the clock goes
    // on.
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(EnemyMoves());

    Resume();
    EXPECT_EQ(Clock::TimeScale(), 4);
    EXPECT_TRUE(Player().IsEnabled());
    EXPECT_FALSE(Player().Animator()->IsEnabled()) << "what was off before the pause stays off";

    System::StageClear();
    m_game.RunFrames();
    EXPECT_EQ(Clock::TimeScale(), 1) << "any flow state ends the fast-forward";
}

TEST_F(TimeControlTest, PauseAndFastForwardAreIgnoredWhilePaused) {
    // The second press comes in the same frame, the third one and the fast-forward during the
    // pause. A single resume must still be enough, and a scale of 1 afterwards shows that the
    // fast-forward was not kept for later.
    Battle().OnButtonPause();
    Battle().OnButtonPause();
    m_game.Wait(1);
    Battle().OnButtonPause();
    Battle().OnHardDropButton();
    m_game.RunFrames();
    Resume();
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(EnemyMoves());
}

TEST_F(TimeControlTest, TheZoneSparesItsOwnerAndOnlyTheTopModeCanEnd) {
    LQM::LQM_TimeManager& time = *Battle().TimeManager();
    time.RequestStartControlType(Mode::Zone, {Player().Pauser()});
    EXPECT_FALSE(Waves().ActiveList().front()->Pauser()->IsPause()) << "requests wait for the frame's end";
    m_game.RunFrames();
    EXPECT_TRUE(Player().IsEnabled());
    EXPECT_FLOAT_EQ(KVO_System::Sound()->PitchBGM(), 0.125f);

    // Clears out the earlier notes, so that the check sees only what the refused request logs.
    m_game.Logged().TakeNotes();
    time.RequestEndControlType(Mode::PauseMenu);
    m_game.RunFrames();
    EXPECT_THAT(m_game.Logged().TakeNotes(),
                testing::Contains(testing::HasSubstr("Zone とは異なる制御タイプ PauseMenu")));
    EXPECT_FALSE(EnemyMoves());

    time.RequestEndControlType(Mode::Zone);
    m_game.RunFrames();
    EXPECT_TRUE(EnemyMoves());
    EXPECT_EQ(KVO_System::Sound()->PitchBGM(), 1);
}

}  // namespace
