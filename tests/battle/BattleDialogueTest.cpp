/*
 * Plays battle lines and checks the text, the balloons and the events they lead to, then how the
 * battle tables turn into skills and a level. The dialogue tests enter the title scene first and
 * play through the scenario manager, reading back the line last shown. Scenario position, life and
 * score carry over from one step to the next, so the steps within a test cannot be reordered.
 */
#include "battle/dialogue/BattleEventManager.h"
#include "battle/dialogue/ScenarioManager.h"
#include "battle/tables/BallGameRows.h"
#include "battle/tables/LMQ_List_ScenarioParam.h"
#include "battle/ui/UIBalloon.h"
#include "engine/text/Utf8.h"
#include "support/ArenaTest.h"

namespace {

using ColorType = LQM::UI::BalloonColorType;
using Timing = LMQ_List_SerifTimingDefine;
using Trigger = LMQ_List_BattleEventTriggerTypeDefine;

class BattleDialogueTest : public ArenaTest {
protected:
    BattleDialogueTest() : ArenaTest("battle_stages") {}

    static LQM::ScenarioManager& Dialogue() { return *System::ScenarioManager(); }
    // Plays a line by its number, whoever's turn it is; the scenario test goes by timing instead.
    static std::string Say(Chara* a_speaker, int a_scenarioId) {
        Dialogue().Play(a_speaker, nullptr, a_scenarioId, true, ColorType::Chara, false);
        return Battle().LastSerif();
    }
    // The stage is chosen before the state starts, and the scenario walked below depends on that
    // stage.
    void EnterStage() {
        EnterTitle();
        Battle().OnButtonStartStage(71);
        System::StartState();
    }
};

TEST_F(BattleDialogueTest, OnlyEnemiesAreScrambledLetterByLetter) {
    EnterTitle();
    // The player is a Chara too, so the enemy is taken from the end of the list, with the inactive
    // ones counted in.
    Chara* enemy = TheWorld().FindAll<Chara>(Search::IncludeInactive).back();
    const std::u32string plain = utf8::Decode(Say(&Player(), 9003));
    ASSERT_EQ(plain, U"あいうえおかきくけこ\nさしすせそたちつてと");

    const std::u32string scrambled = utf8::Decode(Say(enemy, 9003));
    ASSERT_EQ(scrambled.size(), plain.size());
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(scrambled[10], U'\n');
    const std::u32string symbols = utf8::Decode(LQM::ScenarioManager::RANDOM_TEXT);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A letter may also stay as it is, so each one is checked against both the original and
        // the symbols, and only the whole text has to differ.
        EXPECT_TRUE(scrambled[i] == plain[i] || symbols.find(scrambled[i]) != std::u32string::npos) << i;
    }
    // Not every line of an enemy is scrambled: this one comes through as written.
    EXPECT_EQ(Say(enemy, 9004), "in the clear");
}

TEST_F(BattleDialogueTest, TheFifthBalloonPushesTheOldestOut) {
    EnterTitle();
    Battle().InitBalloon();
    Say(&Player(), 9002);
    const LQM::UI::UIBalloon* first = Battle().FirstBalloon();
    // With these three, four balloons are up and the first still stands. The next line hides it,
    // and after fourteen lines there are still only four.
    for (int line = 0; line < 3; ++line) Say(&Player(), 9002);
    EXPECT_EQ(Battle().FirstBalloon(), first);
    Say(&Player(), 9002);
    EXPECT_FALSE(first->GetNode()->IsActive());
    for (int line = 0; line < 9; ++line) Say(&Player(), 9002);
    EXPECT_EQ(TheWorld().FindAll<LQM::UI::UIBalloon>().size(), 4U);
}

TEST_F(BattleDialogueTest, AScenarioIsWalkedByTimingAndItsEndSetsOffTheNextEvent) {
    EnterStage();
    const auto play = [](Timing a_timing, ColorType a_color = ColorType::Chara) {
        Dialogue().Play(&Player(), nullptr, a_timing, true, a_color, false);
        return Battle().LastSerif();
    };
    EXPECT_EQ(Battle().GetFlyingBallTime(0, false), 1.5f);
    EXPECT_EQ(Battle().GetFlyingBallGravity(), 2);
    // A timing that does not fit leaves the position alone, so the first line is still the next to
    // come.
    EXPECT_NE(play(Timing::BallTop), "second") << "it is not that line's turn yet";
    EXPECT_EQ(play(Timing::ReturnBall), "first");
    // The line just played doubles the flight time from 1.5.
    EXPECT_EQ(Battle().GetFlyingBallTime(0, false), 3);
    EXPECT_EQ(play(Timing::BallTop, ColorType::Invalid), "second");

    // Rolling back returns to the start, so both lines play again. With the second the scenario
    // ends, and the current line is already that of the next one.
    Dialogue().RollBack();
    EXPECT_EQ(play(Timing::ReturnBall), "first");
    EXPECT_EQ(play(Timing::BallTop), "second");
    EXPECT_EQ(Dialogue().GetCurrentParam()->text_jpn, "sequel");

    // The stage casts the player as its enemy too.
    LQM::BattleEventManager& events = *System::BattleEventManager();
    // This leaves 55 percent of the life, which is not low enough. The next hit brings it to half,
    // and the event becomes due.
    Player().AdditiveDamage(static_cast<int>(Player().LifeMax() * 0.45f), false);
    EXPECT_EQ(events.TriggerEvent(Trigger::BallTop), -1);
    Player().AdditiveDamage(static_cast<int>(Player().LifeMax() * 0.05f), false);
    // The wrong trigger neither fires the event nor uses it up, as the right one still gets it.
    EXPECT_EQ(events.TriggerEvent(Trigger::StartGame), -1);
    EXPECT_EQ(events.TriggerEvent(Trigger::BallTop), 42);
    EXPECT_EQ(events.GetBallTimeRate(), 0.5f);
    EXPECT_EQ(events.GetGravityRate(), 1.5f);

    // The rates stay those of the event before, and the fault shows only in the log.
    EXPECT_EQ(events.TriggerEvent(Trigger::BallTop), 43) << "a row that cannot be read still takes its turn";
    EXPECT_EQ(events.GetBallTimeRate(), 0.5f);
    EXPECT_EQ(events.GetGravityRate(), 1.5f);
    EXPECT_THAT(m_game.Logged().TakeErrors(), testing::Each(testing::HasSubstr("battle event 7")));
    // Both events have had their turn, and neither fires twice.
    EXPECT_EQ(events.TriggerEvent(Trigger::BallTop), -1);
}

using BattleTablesTest = ArenaTest;

TEST_F(BattleTablesTest, ASkillListKeepsTheHighestOfEachTypeAndTheBallLevelFollowsTheScore) {
    WriteAsset("tables/battle/BattleSkill.lookup.yaml", R"(
columns: [name, type, value]
list: [[Zone1, Zone, 1], [Zone2, Zone, 2], [Zone3, Zone, 3], [Armed, FirstWeapon, 0], [Cheer, CheerTogether, 1]])");
    // Skills reach a character from its own row, from the arts in its set, and through a special
    // that names an art: 904 leads to 903 and so to Cheer. The unknown skill name is passed over.
    WriteAsset("tables/battle/BattleArts.lookup.yaml",
               "list: [{id: 901, skill: [Zone1, Unknown]}, {id: 902, skill: [Zone3]}, {id: 903, skill: [Cheer]}]");
    WriteAsset("tables/battle/BattleSpecial.lookup.yaml", "list: [{id: 904, artsId: 903}]");
    WriteAsset("tables/battle/BattleChara.lookup.yaml", R"(
defaults: {id: 90, life: 1, baseAttackId: [1], ArtsSetNormal: [901, -1, -1, -1, -1, 902, -1], ArtsSetWeapon: [-1, -1, -1, -1, 902, -1, 904]}
list: [{style: PLAIN, skill: [Zone2]}, {style: ARMED, skill: [Zone2, Armed]}])");
    EnterTitle();
    const auto skills = [](const char* a_style) {
        std::vector<std::string> names;
        for (const LMQ_List_SkillParam* skill : Battle().GetSkillList(90, a_style)) names.push_back(skill->name);
        return names;
    };
    // Zone2 beats the Zone1 of the first art. The art in the sixth place would bring Zone3, but it
    // does not count here.
    EXPECT_THAT(skills("PLAIN"), testing::ElementsAre("Zone2"));
    // An armed style draws on the weapon set, where the same art stands in the fifth place and
    // does count. Its Zone3 replaces Zone2 and comes after Armed.
    EXPECT_THAT(skills("ARMED"), testing::ElementsAre("Armed", "Zone3", "Cheer"));
    // Styles are matched by case, and an unknown one gives an empty list.
    EXPECT_THAT(skills("plain"), testing::IsEmpty());

    // The score grows to 75, 150 and 225, and the level stops at 50.
    for (const int level : {13, 50, 50}) {
        System::AddScore(75);
        EXPECT_EQ(Battle().GetLevel(), level);
    }
}

}  // namespace
