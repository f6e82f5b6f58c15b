// The run's display, its tally and its weather.
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TileMap.h"
#include "engine/text/Label.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "runner/RunTest.h"
#include "runner/hud/RZT_UIScore.h"
#include "runner/hud/RZT_UITimeCount.h"
#include "runner/hud/RZT_UIValidTime.h"
#include "runner/hud/RZT_UI_Life.h"
#include "runner/stage/RZT_StageStructure.h"
#include "runner/weather/RZT_Back.h"
#include "ui/notices/KVO_UIIssue.h"
#include "ui/shared/KVO_UICommon.h"

namespace {

class CourseDisplayTest : public RunTest {
protected:
    // The name must exist below the widget, since the result is dereferenced without a test.
    template <class Widget>
    static Node& Part(std::string_view a_name) {
        return *Find<Widget>().GetNode()->FindNearest(a_name);
    }
    template <class Widget>
    static std::string Text(std::string_view a_name) {
        return Part<Widget>(a_name).template Get<Label>()->Text();
    }

    /// The state of each heart that is shown.
    std::string Hearts() {
        // Gives the animators a few frames to take up the change before their states are read.
        m_game.RunFrames(4);
        std::string states;
        for (const Animator* heart : Find<RZT_UI_Life>().GetNode()->GetAllBelow<Animator>())
            states += std::string(heart->CurrentState(0).m_name) + " ";
        return states;
    }
};

TEST_F(CourseDisplayTest, HeartsBreakOnDamageAndComeBackOrGrowOnHealing) {
    Start();
    // The last heart she still has is the one that blinks. With a single life left, it changes to
    // a blinking state of its own.
    EXPECT_EQ(Hearts(), "Idle Idle Blinking ");
    Runner().SetLife(1);
    EXPECT_EQ(Hearts(), "Blinking2 Damage Damage ");
    Runner().CureLife();
    EXPECT_EQ(Hearts(), "Idle Blinking Damage ");
    // The first cure fills the third heart. The second finds them all full and adds a fourth.
    Runner().CureLife();
    Runner().CureLife();
    EXPECT_EQ(Hearts(), "Idle Idle Idle Blinking ");
}

TEST_F(CourseDisplayTest, TheClockRoundsUntilTheCountdownCutsItToTenths) {
    Start();
    // Above ten, 12.7 is rounded to 13. Below ten the digits are cut, so 9.98 shows 9.9 and does
    // not jump back up to 10.0. The ticking sound belongs to the same last ten seconds.
    for (const auto& [time, text] : {std::pair{12.7f, "13"}, {9.98f, "9.9"}, {0.29f, "0.2"}}) {
        Hub::SetRestTime(time);
        m_game.RunFrames();
        EXPECT_EQ(Text<RZT_UITimeCount>("TimeText"), text);
        EXPECT_EQ(KVO_System::Sound()->IsPlayingSE("SE_TIMER"), time < 10);
    }
}

TEST_F(CourseDisplayTest, TheTallyShowsWhatWasBookedWithTheStarsThatFlewAtTheGoal) {
    Start({"*3G.*", "#####"});
    m_game.WaitUntil(Hub::IsGameEnd, "the goal");
    // These stars come after the end of the run, so neither the run's count nor the saved one may
    // rise above 1.
    Hub::ActivateFreeStar(Position(), 5);
    m_game.Wait(3);
    EXPECT_EQ(Hub::StarCount(), 1);
    EXPECT_EQ(KVO_System::UserData()->GetStarCount(), 1);
    EXPECT_TRUE(KVO_System::UserData()->IsGetRainbowStar(kNormal, 2));
    // The tally is compared with the saved best score and not with a fixed number, so it must show
    // exactly what was booked.
    const std::string booked = std::to_string(Value(UserDataDefinitions::BestScoreName(kSoruna, kNormal)));
    EXPECT_EQ(Text<RZT_UIScore>("Score"), booked);
    EXPECT_EQ(Text<RZT_UIScore>("Best"), booked);
    EXPECT_TRUE(Part<RZT_UIScore>("Record").IsActive());

    // The same success banner is used outside the course, where it must come up without the score
    // part.
    Enter("Title");
    KVO_System::UICommon()->Issue()->Active(KVO_UIIssue::Type::Success);
    m_game.Wait(3);
    EXPECT_TRUE(TheWorld().FindAll<RZT_UIScore>().empty()) << "a table game's banner has no tally";
}

TEST_F(CourseDisplayTest, LightningBreaksCrackedGroundAndOnlyThat) {
    // The map's first column is tile 12, so the cracked pair below the strike is at tiles 16 and
    // 17. Tile 18 is whole ground, and tile 19 is cracked but cut off by it: the breaking does not
    // leap the gap.
    Start({"!....L...", "####%%#%%"});
    const TileMap& map = *Hub::StageStructure()->GetNode()->GetBelow<TileMap>();
    m_game.WaitUntil([&] { return !map.IsSolid({17, -6}); }, "the strike", 6);
    EXPECT_FALSE(map.IsSolid({16, -7}));
    EXPECT_TRUE(map.IsSolid({18, -6}));
    EXPECT_TRUE(map.IsSolid({19, -6}));
}

TEST_F(CourseDisplayTest, AStormGathersFromFairWeatherClearsAgainAndIsNotHeardInTheNextScene) {
    constexpr int kThunderStart = 15;
    RunnerBot::StartRun(m_game, kThunderStart);
    // Takes her off the course, so that nothing she runs into can end the run while the storm
    // gathers.
    Runner().GetNode()->SetActive(false);
    const Sprite& veil = *Part<RZT_Back>("Veil").Get<Sprite>();
    EXPECT_EQ(veil.GetColor().a, 0);
    m_game.WaitUntil([] { return KVO_System::Sound()->IsPlayingSE("SE_RAIN"); }, "the rain", 30);
    EXPECT_EQ(veil.GetColor().a, 1);
    Find<RZT_Back>().End();
    m_game.Wait(2);
    EXPECT_EQ(veil.GetColor().a, 0);
    Enter("Title");
    EXPECT_FALSE(KVO_System::Sound()->IsPlayingSE("SE_RAIN"));
}

TEST_F(CourseDisplayTest, AScriptSkipsItsFirstLineAndRunsOnTheScaleOfTheTimeLimit) {
    Start();
    WriteAsset(
        "templates/Script.yaml",
        "RZT_UIMessageTimer: {m_eventList: [[3, On, TXT_UI_OK, TXT_UI_NO], [3, On, TXT_UI_OK, TXT_UI_YES], [0, Off]]}");
    Instantiate(Template("Script"));
    // Delays are written for a limit of 90 seconds and scaled to the stage's own: a 3 stays 3 s at
    // a limit of 90 and would be 2 s at 60.
    const double wait = 3 * Hub::CurrentStage()->m_timeLimit.front() / 90.0;
    // A hidden label keeps its text, so the alpha it has on the screen is asked for as well.
    const auto says = [](const char* a_line) {
        return std::ranges::any_of(TheWorld().FindAll<Label>(), [&](const Label* a_label) {
            return a_label->Text() == a_line && a_label->GetNode()->WorldAlpha() > 0;
        });
    };
    // Looks just before the second line is due. The first line, with its No, must not have been
    // shown by then.
    m_game.Wait(wait - 0.1);
    EXPECT_FALSE(says("No") || says("Yes"));
    m_game.Wait(0.7);
    EXPECT_TRUE(says("Yes"));
    m_game.Wait(wait + 0.5);
    EXPECT_FALSE(says("Yes"));
}

TEST_F(CourseDisplayTest, ALoanShowsItsMinutesAndSecondsUntilItsDeadline) {
    // A clock that stands still makes the time left exact: 1000125 - 1000000 = 125 s, or 02:05.
    Clock::SetDateSource([] { return 1000000.0; });
    Instantiate(Template("UICharaChangeButton"))->SetActive(true);
    // Minutes are not turned into hours, so 6000 s reads 100:00. A deadline equal to the present
    // is already over. The two extremes check that the subtraction neither overflows nor loses
    // digits.
    const std::pair<std::int64_t, const char*> deadlines[] = {{1000125, "02:05 left"},
                                                              {1006000, "100:00 left"},
                                                              {1000000, "Time is up"},
                                                              {INT64_MIN, "Time is up"},
                                                              {INT64_MAX, "153722867280896263:27 left"}};
    for (const auto& [deadline, text] : deadlines) {
        m_game.Command(fmt::format("SetDate PRM_DATE_REWARE_VALID_PERIOD {}", deadline));
        m_game.RunFrames();
        EXPECT_EQ(Text<RZT_UIValidTime>("Time"), text) << deadline;
    }
}

}  // namespace
