/*
 * Plays fights to defeat and compares the ranking that follows as one string, built by Board()
 * from the rows on screen. LoseWith() brings a fight to that point, so StartFight() has to come
 * first.
 */
#include "battle/ranking/UIRankingRow.h"
#include "battle/screens/ScreensTest.h"

using LQM::OmbristSystem;

namespace {

class BattleResultScreens : public ScreensTest {
protected:
    void LoseWith(int a_score) {
        // The score has to be in before the fatal hit, which ends the fight.
        OmbristSystem::AddScore(a_score);
        Player().Damage(99999, false);
        m_game.WaitUntil([this] { return m_game.CanTap("CloseRanking"); }, "the ranking");
        m_game.Wait(0.5);
    }

    /// "rank:score" for each place that is held, with a star on the marked one.
    static std::string Board() {
        std::string board;
        for (const UIRankingRow* row : TheWorld().FindAll<UIRankingRow>()) {
            // A row without a date is a place nobody holds yet.
            if (TextIn(*row, "Date").empty()) continue;
            const bool isMarked = row->GetNode()->FindNearest("Highlight")->IsActive();
            board += TextIn(*row, "Rank") + ":" + TextIn(*row, "Score") + (isMarked ? "* " : " ");
        }
        return board;
    }
};

TEST_F(BattleResultScreens, TheRankingMarksTheNewScoreOnItsModesBoardAndKeepsIt) {
    // Goes to another mode's board. If the boards were shared, the 9000 would take first place
    // below.
    Ranking::Instance().Submit(0, 9000, 0);
    StartFight("Mode1");
    LoseWith(700);
    EXPECT_EQ(Board(), "1:700* ");
    EXPECT_TRUE(m_game.Shows("Downpour"));

    m_game.Relaunch();
    SetUp();
    StartFight("Mode1");
    LoseWith(700);
    // On a tie the older score keeps the higher place, and an equal score is no new record, so
    // "New!" stays away.
    EXPECT_EQ(Board(), "1:700 2:700* ");
    EXPECT_FALSE(m_game.CanTap("Continue"));
    TapAndSettle("CloseRanking");
    m_game.Wait(0.5);
    EXPECT_TRUE(m_game.CanTap("Continue"));
    EXPECT_FALSE(m_game.Shows("New!"));
}

TEST_F(BattleResultScreens, AScoreBelowTheBoardTakesItsLastRow) {
    // Nine scores make the 5 the tenth. Six rows show ranks 1 to 6 and the last row jumps to rank
    // 10, so 13, 12 and 11 have no row.
    for (int score = 11; score <= 19; ++score) Ranking::Instance().Submit(0, score, 0);
    StartFight();
    LoseWith(5);
    EXPECT_EQ(Board(), "1:19 2:18 3:17 4:16 5:15 6:14 10:5* ");
    EXPECT_EQ(TheWorld().FindNode("ResultScoreText")->Get<Label>()->Text(), "5");
    EXPECT_EQ(TheWorld().FindNode("ResultHiScoreText")->Get<Label>()->Text(), "19");
}

}  // namespace
