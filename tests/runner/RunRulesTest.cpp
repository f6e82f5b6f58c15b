// The rules of a run: its score, its course, and the ways in which it ends.
#include "engine/graphics/TileMap.h"
#include "runner/RunTest.h"
#include "runner/hud/RZT_UIScore.h"
#include "runner/stage/RZT_StageStructure.h"

namespace {

using RunRulesTest = RunTest;

TEST_F(RunRulesTest, TheScoreIsCutToWholeNumbersAtTheCharactersRate) {
    Start({"#"}, kKon);
    Hub::SetStarCount(7);
    Hub::SetRainbowStar(2);
    constexpr int kPickups = 7 * 120 + 2400;
    // The pickups give 3240. 12.7 seconds count as 12, but 1140 is 9.5 * 120, so 9.56 is cut to a
    // tenth. Time and life below zero take nothing off.
    for (const auto& [restTime, life, rest] :
         {std::tuple{12.7f, 2, 12 * 120 + 1200}, {9.56f, 0, 1140}, {-1.0f, -1, 0}}) {
        Hub::SetRestTime(restTime);
        Runner().SetLife(life);
        EXPECT_EQ(Hub::GetScore(), kPickups + rest);
    }
}

TEST_F(RunRulesTest, FreeStarsComeFromARingOfAHundred) {
    Start();
    const std::size_t nodes = TheWorld().NodeCount();
    // One star more than the ring holds. The node count was taken before, so it shows that stars
    // are reused and not created.
    Hub::ActivateFreeStar(Position(), 101);
    m_game.Wait(2);
    EXPECT_EQ(Hub::StarCount(), 100);
    EXPECT_EQ(TheWorld().NodeCount(), nodes);
}

TEST_F(RunRulesTest, OnlyCrackedTilesInTheRectangleBreak) {
    Start({"..........", "######%#%%"});
    const TileMap& map = *Hub::StageStructure()->GetNode()->GetBelow<TileMap>();
    // The upper edge is given before the lower one, so this rectangle is empty and must break
    // nothing.
    Hub::StageStructure()->DestroyTile(55, -14, 61, -17);
    EXPECT_TRUE(map.IsSolid({18, -6}));
    Hub::StageStructure()->DestroyTile(55, -17, 61, -16);
    // A tile is 3 units wide, since 12 columns reach x 36, so x 55 to 61 touches columns 18 to 20.
    // Column 19 is not cracked, and 21 is cracked but lies outside.
    for (const auto& [x, isLeft] : {std::pair{18, false}, {19, true}, {20, false}, {21, true}})
        EXPECT_EQ(map.IsSolid({x, -6}), isLeft) << x;
    EXPECT_TRUE(map.IsSolid({18, -7}));
}

TEST_F(RunRulesTest, EveryKindOfFailureOffersARestart) {
    struct Case {
        const char* m_name;
        std::vector<std::string> m_map;
        std::function<void()> m_cause;
    };
    const Case cases[] = {
        {"time", {"#"}, [] { Hub::SetRestTime(0.5f); }},
        {"death", {".^.......^", "##########"}, [] { Runner().SetLife(1); }},
        {"water", {"........"}, [] {}},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.m_name);
        Start(failure.m_map);
        // The cause needs a living hub and runner, so it follows the start. The water case adds
        // nothing, as its map has no ground.
        failure.m_cause();
        m_game.WaitUntil(Hub::IsGameEnd, "the end", 5);
        EXPECT_EQ(Hub::GamePhase(), Phase::Failure);
        m_game.TapWhenReady("UIRestartButton");
        // The hub can be absent while the stage reloads, so it is tested before its phase is read.
        m_game.WaitUntil([] { return Hub::Instance() && Hub::GamePhase() == Phase::Start; }, "the next try");
        EXPECT_EQ(Runner().Life(), 3);
        EXPECT_EQ(Clock::TimeScale(), 1);
        EXPECT_EQ(Value("PRM_FLAG_IS_VELKOR_CLEAR_11"), 0);
    }
}

TEST_F(RunRulesTest, ASuccessAskedForWhileTheStageLoadsScoresNothingAndBreaksNothing) {
    Start();
    const Ref<Hub> last = Hub::Instance();
    m_game.Command("RestartStage");
    // The old hub must be gone first, or the test could act on the run that is ending. A new hub
    // without a runner marks the loading.
    m_game.WaitUntil([&] { return !last && Hub::Instance() && !Hub::PlayerChara(); }, "a runner scene still loading");
    m_game.Command("GameClear");
    m_game.Wait(8);
    EXPECT_EQ(Value(UserDataDefinitions::BestScoreName(kSoruna, kNormal)), 0);
    EXPECT_TRUE(TheWorld().FindAll<RZT_UIScore>().empty());
}

TEST_F(RunRulesTest, ALessonCannotBeFailed) {
    Start({"......"}, kSoruna, kLesson);
    Hub::SetRestTime(0.5f);
    Runner().SetLife(0);
    // With no life left she still comes back from above, and the run goes on to the goal after the
    // time has run out.
    m_game.WaitUntil([] { return Position().y > 30; }, "her return from the sky", 5);
    m_game.WaitUntil(Hub::IsGameEnd, "the goal");
    EXPECT_EQ(Hub::GamePhase(), Phase::Success);
    EXPECT_EQ(Hub::RestTime(), 0);
}

TEST_F(RunRulesTest, ATapOnALessonsLineStillJumps) {
    RunnerBot::StartRun(m_game, kLesson);
    m_game.WaitUntil([&] { return m_game.Shows("Tap anywhere"); }, "the first line");
    m_game.Wait(0.5);
    m_game.Tap(Vec2(375, 1180));
    EXPECT_EQ(Runner().GetState(), State::Jump);
}

TEST_F(RunRulesTest, ARescueCostsOneLifeAndNeverTheLast) {
    Start({std::string(30, '.')}, kKon);
    Runner().SetLife(3);
    WaitState(State::ServivalJump);
    EXPECT_EQ(Runner().Life(), 2);
    // Pushed back under while the leap lasts, which cannot begin again.
    Runner().GetNode()->SetWorldPosition({Position().x, -36, 0});
    m_game.RunFrames(10);
    EXPECT_EQ(Runner().Life(), 2);
    // Lives go 3, 2, 1. The last one buys no rescue, so the next fall ends the run with 1 left.
    m_game.WaitUntil(Hub::IsGameEnd, "the end", 10);
    EXPECT_EQ(Hub::GamePhase(), Phase::Failure);
    EXPECT_EQ(Runner().Life(), 1);
}

}  // namespace
