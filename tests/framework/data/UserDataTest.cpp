/*
 * Checks the saved user data from defaults through saving, loading and reset, and the rules built
 * on it: shop, rank, totals, missions and stages. Store() holds the entry objects that the game
 * works with, and Disk() the preferences they are written to and read from. A changed entry is not
 * in Disk().Saved() until the store saves or the game is relaunched, so tests of stored values do
 * one or the other first.
 */
#include "DataTest.h"
#include "engine/core/Clock.h"
#include "engine/services/Database.h"
#include "engine/services/Preferences.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using Language = KVO_Localize::Language;
using ShopState = KVO_List_UserDataInventory::ShopState;
using BuyFlag = KVO_List_UserDataInventory::BuyReturnFlag;

namespace {

class UserDataTest : public DataTest {
protected:
    // All rows are written before the Start at the end, when the game loads its tables. Ids from
    // 901 up keep the added items and stages apart.
    UserDataTest() {
        AddRows("UserDataInt", "{m_name: Lives, m_default: 3, m_max: 99}");
        AddRows("UserDataFloat", "{m_name: Zoom, m_default: 1, m_max: 2}");
        AddRows("UserDataFlag", "{m_name: PRM_FLAG_TEST}, {m_name: Raw}");
        AddRows("UserDataString", "{m_name: Motto, m_default: hello}");
        AddRows("UserDataDate", "{m_name: Born}");
        // Each item has its own case: Potion can be held twice, Crown waits for a flag, Hidden is
        // disabled, and Heirloom is owned from the outset through its default count.
        AddRows("Inventory",
                "{id: 901, name: Potion, price: 40, count_max: 2},"
                "{id: 902, name: Crown, price: 10, treasures: 1, release_flag: PRM_FLAG_TEST},"
                "{id: 903, name: Hidden, release_flag: disable},"
                "{id: 904, name: Heirloom, treasures: 1, default_count: 1}");
        AddRows("Stage",
                "{m_gametype: Cards, m_stagenum: 902, m_clearFlagKey: CARDS},"
                "{m_gametype: VelkorTest, m_stagenum: 901, m_clearFlagKey: RUN},"
                "{m_gametype: VelkorTest, m_stagenum: 902, m_clearFlagKey: RUN, m_index: 1},"
                "{m_gametype: Cards, m_stagenum: 903, m_clearFlagKey: CARDS}");
        AddRows("FlagCondition", "{m_name: RUN_DIF_902, m_comparativeValue1: RUN_CLEAR_901, m_comparativeValue2: 1}");
        // The third column is the mission's target, the fourth its weight in a new draw and the
        // fifth its pay. Missions 1 to 3 have weight 0, so they are never drawn anew.
        WriteAsset("tables/Mission.yaml",
                   "list: [[1, 1, 3, 0, 10], [2, 2, 2, 0, 20], [3, 5, 4, 0, 30], [4, 1, 9, 1, 0], [5, 1, 9, 3, 0]]");
        Start();
    }

    static KVO_UserDataManager& Store() { return *KVO_System::UserData(); }
    static Preferences& Disk() { return Preferences::Instance(); }
};

TEST_F(UserDataTest, EveryTypeHasItsEncodingAndSurvivesARelaunch) {
    EXPECT_TRUE(Store().IsCreateSaveFirst());
    // Values over the maximum are cut when they are set: 120 lives become 99, and 5 potions become
    // 2.
    Store().GetInt("Lives")->SetValue(120);
    Store().GetFloat("Zoom")->SetValue(1.5);
    Store().GetFlag("PRM_FLAG_TEST")->SetValue(true);
    Store().GetFlag("Raw")->SetValueInt(2);
    Store().GetString("Motto")->SetValue("がんばる");
    Store().GetDate("Born")->SetValue(-5'000'000'000);
    Store().GetInventory("Potion")->SetCount(5);
    KVO_System::Localize()->SetLanguage(Language::FR);
    EXPECT_THAT(Disk().Saved(), Not(Contains(Key("Lives"))));

    Relaunch();

    // A flag set to true is stored as 255, while a number put in through SetValueInt is stored as
    // it is. A date is stored as text, and this one is too large for a 32-bit int. Entries that
    // were never set are written too, with their defaults.
    const Preferences::Values expected = {
        {"Language", 5},
        {"Lives", 99},
        {"Zoom", 1.5f},
        {"PRM_FLAG_TEST", 255},
        {"Raw", 2},
        {"Motto", "がんばる"},
        {"Born", "-5000000000"},
        {"PRM_INV_901_ITEMCOUNT", 2},
        {"PRM_INV_901_ISGET", 1},
        {"PRM_INV_901_SHOPSTATE", 3},
        {"PRM_INT_SUCCESS_VOLLEYACTION_99", -1},
        {"PRM_INT_STARCOUNT_0_901", 0},
        {"PRM_FLAG_IS_RAINBOWSTAR_902_2", 0},
    };
    EXPECT_THAT(Disk().Saved(), IsSupersetOf(expected));
    // Star counts exist for the stages of VelkorTest; 903 belongs to Cards alone.
    EXPECT_THAT(Disk().Saved(), Not(Contains(Key("PRM_INT_STARCOUNT_0_903"))));
    EXPECT_FALSE(Store().IsCreateSaveFirst());
    EXPECT_EQ(KVO_System::Localize()->CurrentLanguage(), Language::FR);
    EXPECT_EQ(Store().GetIntValue("Lives"), 99);
    EXPECT_EQ(Store().GetFloat("Zoom")->GetValue(), 1.5f);
    EXPECT_EQ(Store().GetFlag("Raw")->GetValueInt(), 2);
    EXPECT_EQ(Store().GetString("Motto")->GetValue(), "がんばる");
    EXPECT_EQ(Store().GetDate("Born")->GetValue(), -5'000'000'000);
    EXPECT_EQ(Store().GetInventory(901)->GetCount(), 2);
    EXPECT_GT(Store().GetDate("PRM_DATE_LASTSHUTDOWN")->GetValue(), 0);
}

TEST_F(UserDataTest, OddSavedValuesAreClampedOrLeaveTheDefaultWithOneWarningEach) {
    Store().Save(false);
    // Taking the notes empties the log, so the check below sees only what Load writes. Values that
    // the store saved itself must load without a warning.
    m_game.Logged().TakeNotes();
    Store().Load();
    EXPECT_THAT(m_game.Logged().TakeNotes(), testing::IsEmpty());

    // These values go straight into the preferences, past the checks of the entries, and Load has
    // to cope with them.
    Disk().SetInt("Language", 42);
    Disk().SetString("Lives", "many");
    Disk().SetFloat("Zoom", std::numeric_limits<float>::quiet_NaN());
    Disk().SetString("Born", "12 o'clock");
    Disk().SetInt("PRM_INT_CHARA_INDEX", 5000);
    Disk().SetInt("PRM_INT_MESSAGE_SPEED_INDEX", -7);
    Disk().SetInt("PRM_INV_901_ITEMCOUNT", 7);
    Disk().SetInt("PRM_INV_901_ISGET", 2);
    Disk().SetInt("PRM_INV_904_ITEMCOUNT", 0);
    Store().Load();

    EXPECT_THAT(
        m_game.Logged().TakeNotes(),
        testing::UnorderedElementsAre("The saved value Lives = \"many\" is of the wrong type; it is ignored.",
                                      "The saved value PRM_INT_MESSAGE_SPEED_INDEX = -7 is out of range; 0 is used.",
                                      HasSubstr("Language"), HasSubstr("Zoom"), HasSubstr("Born"),
                                      HasSubstr("CHARA_INDEX"), HasSubstr("901_ITEMCOUNT"), HasSubstr("901_ISGET")));
    EXPECT_EQ(KVO_System::Localize()->CurrentLanguage(), Language::NONE);
    // A value of the wrong type, a NaN and a text that is no number leave the default in place,
    // here 3, 1 and 0.
    EXPECT_EQ(Store().GetIntValue("Lives"), 3);
    EXPECT_EQ(Store().GetFloat("Zoom")->GetValue(), 1);
    EXPECT_EQ(Store().GetDate("Born")->GetValue(), 0);
    // The index must stay below the number of characters, whatever was saved.
    EXPECT_LT(Store().GetIntValue("PRM_INT_CHARA_INDEX"), std::max<int>(1, KVO_System::Parameter()->Chara().size()));
    EXPECT_EQ(Store().GetMessageSpeed(), 0);
    EXPECT_EQ(Store().GetInventory("Potion")->GetCount(), 7);
    EXPECT_FALSE(Store().GetInventory("Potion")->IsGet());
    // The saved 0 gives way to the item's default count of 1, and no warning is expected for it.
    EXPECT_EQ(Store().GetInventory("Heirloom")->GetCount(), 1);
}

TEST_F(UserDataTest, ResetKeepsTheLanguageAndTheEntryObjects) {
    KVO_List_UserDataInt* lives = Store().GetInt("Lives");
    lives->SetValue(50);
    Store().GetInventory("Potion")->SetCount(1);
    KVO_System::Localize()->SetLanguage(Language::KO);
    Disk().SetInt("Stray", 1);
    Store().Save(false);

    Store().ResetAll();

    // The pointer was fetched before the reset, so this also shows that entries are changed in
    // place and that pointers to them stay valid.
    EXPECT_EQ(lives->GetValue(), 3);
    const Preferences::Values expected = {
        {"Language", 4},
        {"Lives", 3},
        {"PRM_INV_901_ITEMCOUNT", 0},
        {"PRM_STR_VERSION_INFO", KVO_System::Parameter()->GetGlobalString("CONST_STR_VersionInfo")}};
    EXPECT_THAT(Disk().Saved(), IsSupersetOf(expected));
    EXPECT_THAT(Disk().Saved(), Not(Contains(Key("Stray"))));
}

TEST_F(UserDataTest, KeysOfNoEntryAreNeitherLoadedNorWrittenAgain) {
    Disk().SetInt("Stray", 1);
    Store().Save(false);
    Relaunch();
    EXPECT_FALSE(Disk().HasKey("Stray"));
    Store().GetInt("Lives")->SetValue(7);
    Store().Save(false);
    // Reads the database file itself, because the preferences no longer show a key that was not
    // loaded.
    const auto onDisk = [&](const char* a_key) {
        return engine::Database(m_game.Profile() + "/save.db")
            .Run("SELECT value FROM preferences WHERE key = ?", {a_key});
    };
    // Saving writes the known keys and removes no others: Stray keeps its old row while Lives gets
    // its new value.
    EXPECT_EQ(onDisk("Stray"), std::vector<engine::Database::Row>{{std::int64_t{1}}});
    EXPECT_EQ(onDisk("Lives"), std::vector<engine::Database::Row>{{std::int64_t{7}}});
}

TEST_F(UserDataTest, PeriodsEndingAtTheExtremeDatesStayInTheFutureOrThePast) {
    // The clock can give dates as far out as whole seconds in a double reach.
    for (const double now : {0.0, -9.2e18, 9.2e18}) {
        engine::Clock::SetDateSource([now] { return now; });
        for (const std::int64_t saved : {INT64_MIN, INT64_MAX}) {
            const bool isFuture = saved > 0;
            for (int slot = 0; slot < 3; ++slot)
                Store().GetDate(fmt::format("PRM_DATE_LASTDAILYMISSION_{}", slot))->SetValue(saved);
            Store().GetDate("PRM_DATE_REWARE_VALID_PERIOD")->SetValue(saved);
            EXPECT_EQ(Store().GetDailyMissionTime(0) > 0, isFuture) << now << " " << saved;
            EXPECT_EQ(KVO_System::GlobalCommand()->IsCharaChangeValidPreriod(), isFuture) << now << " " << saved;
        }
    }
}

TEST_F(UserDataTest, AnOperandIsAnEntryAFlagOrANumber) {
    Store().GetFlag("Raw")->SetValueInt(2);
    // Names are matched by case, so "lives" is unknown and gives 0. A flag counts as 1 even though
    // it holds 2, and a number with anything after it is no number.
    const std::pair<const char*, int> cases[] = {{"Lives", 3}, {"lives", 0}, {"Raw", 1},
                                                 {"-12", -12}, {"12x", 0},   {"", 0}};
    for (const auto& [operand, value] : cases) EXPECT_EQ(Store().GetIntValue(operand), value) << operand;
}

TEST_F(UserDataTest, AnItemIsReleasedThenBoughtForItsPrice) {
    KVO_List_UserDataInventory& crown = *Store().GetInventory("Crown");
    // Reasons are combined as bits: the crown is not released yet and there is no money. With 45
    // in hand the missing release alone still prevents the purchase.
    EXPECT_EQ(crown.IsEnableBuy(), BuyFlag::NotDisplayed | BuyFlag::ShortOfMoney);
    Store().AddGameMoney(45);
    EXPECT_FALSE(crown.Buy());

    Store().GetFlag("PRM_FLAG_TEST")->SetValue(true);
    // The new flag reaches the shop state through this call.
    Store().RefleshShopState();
    EXPECT_EQ(crown.GetShopState(), ShopState::New);
    EXPECT_EQ(Store().GetInventory("Hidden")->GetShopState(), ShopState::None);

    EXPECT_TRUE(crown.Buy());
    EXPECT_EQ(crown.GetShopState(), ShopState::SoldOut);
    EXPECT_FALSE(crown.Buy());
    EXPECT_EQ(Store().GetInventory("Potion")->IsEnableBuy(), BuyFlag::ShortOfMoney);
    // The crown cost 10 of the 45, and the refused second purchase took nothing. The potion at 40
    // is now out of reach.
    EXPECT_EQ(Store().GetGameMoney(), 35);

    Store().GetString("PRM_STR_WARED_COSTUME")->SetValue("Crown");
    Store().InitCostume();
    EXPECT_EQ(Store().GetString("PRM_STR_WARED_COSTUME")->GetValue(), "Crown");
    // ForceStateNew takes the crown away again, so InitCostume no longer accepts it and falls back
    // to the first costume.
    crown.ForceStateNew();
    Store().InitCostume();
    EXPECT_EQ(Store().GetString("PRM_STR_WARED_COSTUME")->GetValue(), "PRM_INV_COSTUME_0");
    EXPECT_FALSE(crown.IsGet());
}

TEST_F(UserDataTest, ExperienceRaisesOneRankAtATimeUpToTheTop) {
    // GetExp counts down what is still needed for the next rank, so adding one less leaves 1. A
    // negative amount changes nothing.
    EXPECT_FALSE(Store().AddExp(Store().GetExp() - 1));
    EXPECT_FALSE(Store().AddExp(-5));
    EXPECT_EQ(Store().GetExp(), 1);
    // The surplus is dropped: however much is added, the rank rises by one and the full need of
    // rank 2 is still to be earned.
    EXPECT_TRUE(Store().AddExp(100000));
    EXPECT_EQ(Store().GetRank(), 2);
    EXPECT_EQ(Store().GetExp(), KVO_System::Parameter()->FindRank(2)->m_nextrank_exp);

    Store().ForceSetRank(Store().GetInt("PRM_INT_USERRANK")->GetMaxValue());
    EXPECT_FALSE(Store().AddExp(1));
    // At the top rank nothing more is needed, and nothing can be added.
    EXPECT_EQ(Store().GetExp(), 0);
}

TEST_F(UserDataTest, TotalsNeitherWrapRoundNorStall) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Store().AddGameMoney(5);
    // Added to the 5 already there, the largest int would overflow; the total has to stop at the
    // entry's maximum.
    Store().AddGameMoney(kMost);
    EXPECT_EQ(Store().GetGameMoney(), Store().GetInt("PRM_INT_GAMEMONEY")->GetMaxValue());

    // At 200 hours a float cannot hold one more frame.
    Store().GetFloat("PRM_FLT_PLAYTIME")->SetValue(200 * 3600 + 59);
    m_game.Wait(3.5);
    EXPECT_EQ(Store().GetPlayTimeText(), "200:01:02");

    Store().AddMoveLength(12.34f);
    EXPECT_EQ(Store().GetMoveLengthText(), "12.3 m");
}

TEST_F(UserDataTest, TheSuccessRateCoversTheLastHundredAnswers) {
    EXPECT_EQ(Store().GetSuccessAttackText(), "0 %");
    for (bool success : {true, true, false}) Store().SetSuccessAttack(success);
    // Two of three is 66.7, rounded to 67. The 98 failures below make 101 answers, which pushes
    // out the first success and leaves one in a hundred.
    EXPECT_EQ(Store().GetSuccessAttackText(), "67 %");
    for (int answer = 0; answer < 98; ++answer) Store().SetSuccessAttack(false);
    EXPECT_EQ(Store().GetSuccessAttackText(), "1 %");
}

TEST_F(UserDataTest, OnlyAchievedMissionsPayAndAreDrawnAgainByWeight) {
    KVO_System::Localize()->SetLanguage(Language::INT);
    EXPECT_EQ(Store().GetDailyMissionName(0), "Play 3 games");
    // Slot 0 reaches its target of 3, slot 1 has 1 of 2, and slot 2 has a high count but, with
    // index 0, no mission. Only the first is cleared and pays its 10.
    Store().GetInt("PRM_INT_DAILYMISSION_ACHIEVED_0")->SetValue(3);
    Store().GetInt("PRM_INT_DAILYMISSION_ACHIEVED_1")->SetValue(1);
    Store().GetInt("PRM_INT_DAILYMISSION_ACHIEVED_2")->SetValue(50);
    Store().GetInt("PRM_INT_DAILYMISSION_INDEX_2")->SetValue(0);
    EXPECT_EQ(Store().GetDailyMissionClearCount(), 1);

    EXPECT_EQ(Store().AchieveReportDailyMission(), 10);
    EXPECT_EQ(Store().GetDailyMissionProgress(0), 0);
    // A mission that was not achieved keeps its progress through the report.
    EXPECT_EQ(Store().GetDailyMissionProgress(1), 1);
    EXPECT_EQ(Store().GetDailyMissionTime(0), KVO_System::Parameter()->SystemParam().dailyMissionSeconds);

    std::map<int, int> draws;
    for (int draw = 0; draw < 1000; ++draw) {
        Store().ChangeDailyMission(0);
        ++draws[Store().GetDailyMission(0)->m_id];
    }
    EXPECT_EQ(draws.size(), 2);
    // Missions 4 and 5 have weights 1 and 3, so 5 should come up in three of four draws. The
    // margin of 60 is over four standard deviations, as one is about 14.
    EXPECT_NEAR(draws[5], 750, 60);
}

TEST_F(UserDataTest, TheNextStageIsAnUnlockedOneOfTheSameGame) {
    KVO_LocalDataManager& play = *KVO_System::LocalData();
    EXPECT_FALSE(play.ProgressNextStageParam());

    play.SetCurrentStageParam(KVO_System::Parameter()->FindStage("VelkorTest", 901));
    // Making a stage the current one also unlocks it.
    EXPECT_EQ(Store().GetIntValue("RUN_DIF_901"), 1);
    EXPECT_FALSE(play.ProgressNextStageParam());

    Store().GetFlag("RUN_DIF_902")->SetValue(true);
    // Asserted and not just expected, because the next check uses the flag of the new stage
    // through a pointer.
    ASSERT_TRUE(play.ProgressNextStageParam());
    EXPECT_EQ(play.StageClearFlag()->name(), "RUN_CLEAR_902");
    // Cards 903 follows in the table but belongs to another game, so there is no next stage.
    EXPECT_EQ(play.GetNextStageParam(), nullptr);

    // A free battle has no clear flag, although a current stage is still set.
    play.SetFreeBattle(true);
    EXPECT_EQ(play.StageClearFlag(), nullptr);
}

}  // namespace
