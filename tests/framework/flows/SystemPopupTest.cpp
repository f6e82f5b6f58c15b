#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteArt.h"
#include "framework/adverts/KVO_AdMob.h"
#include "framework/adverts/KVO_Advertise.h"
#include "framework/flows/FlowTest.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/sound/KVO_SoundManager.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "ui/missions/KVO_UIMissionProgress.h"
#include "ui/windows/KVO_UICharaChangePopup.h"
#include "ui/windows/KVO_UICommonAgreePopupWindow.h"
#include "ui/windows/KVO_UICommonRulePopupWindow.h"

namespace {

using SystemPopupTest = FlowTest;

TEST_F(SystemPopupTest, ANewLanguageIsSavedAndRestartsFromTheLogo) {
    KVO_UIComboBoxWindow* list = Shared().LanguagePopup();
    m_game.Command("OpenLanguage");
    Choose(list, 1);
    EXPECT_FALSE(KVO_System::Fade()->IsFade()) << "it is the language in use";

    // With the language set to NONE the window leaves no way out but a choice: row 1 stays ticked,
    // yet the close button is hidden.
    m_game.Command("Language NONE");
    m_game.Command("OpenLanguage");
    WaitOpen(list);
    EXPECT_TRUE(list->GetItemButtonIndex(1)->IsCheck());
    EXPECT_FALSE(list->CloseButton()->GetNode()->IsActive());
    Choose(list, 3);
    m_game.WaitScene("Logo");
    EXPECT_EQ(Saved("Language"), 3);
    m_game.WaitScene("Soruna");
    EXPECT_FALSE(IsBlocked());
}

TEST_F(SystemPopupTest, TheAboutMenuLeadsToTheLicencesAndTheNotes) {
    m_game.Command("OpenOther");
    Answer(Shared().OtherPopup(), 0);
    Answer(Shared().LicensePopup(), 0);
    m_game.Command("OpenOther");
    Answer(Shared().OtherPopup(), 1);
    Answer(Shared().ReleaseNote(), 0);
    m_game.Command("ReleaseNote");
    WaitOpen(Shared().ReleaseNote());
    EXPECT_TRUE(m_game.Shows("Welcome to Soruna"));
    Answer(Shared().ReleaseNote(), 0);

    m_game.Command("Review");
    // A refusal counts as having been asked, so the flag must be 1 even after No.
    Answer(kNo);
    EXPECT_EQ(Value("PRM_FLAG_IS_REVIEW_POPUP"), 1);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(SystemPopupTest, ThePatchTakesItemsOnlyTogetherWithTheirRefund) {
    KVO_List_UserDataInventory* tool = Data().GetInventory(11);
    tool->SetCount(1);
    // The worn silhouette is set to a tool's name, and once the patch is accepted it must read
    // PRM_INV_SILHOUETTE_0.
    Data().GetString("PRM_STR_WARED_SILHOUETTE")->SetValue("PRM_INV_TOOL_1");
    m_game.Command("Patch1.1.1");
    WaitOpen(Shared().AgreePopup());
    EXPECT_TRUE(m_game.Shows(tool->GetItemName()));
    // Opening the window takes nothing yet; the count may drop to 0 only after the agreement.
    EXPECT_EQ(tool->GetCount(), 1);
    Answer(Shared().AgreePopup(), 0);
    m_game.WaitScene("Logo");
    EXPECT_EQ(Saved("PRM_INV_11_ITEMCOUNT"), 0);
    // The balance must equal the two prices exactly, so the save has to start with no money. Item
    // 1 is refunded as well, though its count is not set here.
    EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), tool->GetPrice() + Data().GetInventory(1)->GetPrice());
    EXPECT_EQ(Saved<std::string>("PRM_STR_WARED_SILHOUETTE"), "PRM_INV_SILHOUETTE_0");
    EXPECT_EQ(Saved<std::string>("PRM_STR_VERSION_INFO"), "1.1.1");
}

TEST_F(SystemPopupTest, MissionsAreSwappedAndCollectedAtHomeOnly) {
    KVO_UIComboBoxWindow* list = Shared().DailyMissionPopup();
    const KVO_UIButton* swap = list->GetItemButtonIndex(0)->GetButtonIndex(0);
    m_game.Command("SetInt PRM_INT_DAILYMISSION_INDEX_2 999");  // No such mission.
    m_game.Command("SetInt PRM_INT_DAILYMISSION_ACHIEVED_0 1");
    m_game.Command("OpenDailyMission");
    WaitOpen(list);
    EXPECT_TRUE(m_game.Shows("00:00:00")) << "the period ran out long ago";
    EXPECT_FALSE(list->GetItemButtonIndex(2)->GetSpriteIndex(2)->GetNode()->IsActive()) << "no reward to show";
    EXPECT_FALSE(list->GetButton(1)->buttonEnabled());
    // No comes first, while the progress is still 1: it must leave that 1 alone, and Yes must then
    // reset it to 0. After either answer the list opens again, ready for the next tap.
    for (const int answer : {kNo, kYes}) {
        Tap(swap);
        Answer(answer);
        EXPECT_EQ(Value("PRM_INT_DAILYMISSION_ACHIEVED_0"), answer == kYes ? 0 : 1);
        WaitOpen(list);
    }
    Answer(list, 0);
    EXPECT_FALSE(IsBlocked());

    Enter("Porch");
    m_game.Command("OpenDailyMission");
    WaitOpen(list);
    // Away from home the same list opens with its swap and collect buttons hidden, not just
    // disabled.
    EXPECT_FALSE(swap->GetNode()->IsActive() || list->GetButton(1)->GetNode()->IsActive());

    Enter("Home");
    m_game.Command("CompleteDailyMission");
    m_game.Command("OpenDailyMission");
    Answer(list, 1);
    m_game.Command("SkipScenario");
    m_game.WaitUntil([] { return Commands().IsSuccessGame(); }, "the reward", 5);
    EXPECT_TRUE(Play().IsMission());
}

TEST_F(SystemPopupTest, MissionNoticesTakeTurnsAndARequeuedOneGoesLast) {
    auto& notices = dynamic_cast<KVO_UIMissionProgress&>(*Shared().Header()->UIMissionProgress());
    // Progress equal to m_count makes mission 1 complete, so its notice plays the clear cue while
    // the unfinished mission 2 plays the start cue.
    Data().GetInt("PRM_INT_DAILYMISSION_ACHIEVED_1")->SetValue(Data().GetDailyMission(1)->m_count);
    // Queued as 1, 2, 1, the notices must appear as 2 and then 1. Slot 2 therefore gets half a
    // second to show up, and slot 1 gets four because it waits for its turn.
    for (const int slot : {1, 2, 1}) notices.SetIndex(slot);
    for (const auto& [slot, cue] : {std::pair{2, "SE_MISSION_START"}, {1, "SE_MISSION_CLEAR"}}) {
        const std::string name = Data().GetDailyMissionName(slot);
        m_game.WaitUntil([&] { return m_game.Shows(name); }, name, slot == 2 ? 0.5 : 4);
        EXPECT_TRUE(KVO_System::Sound()->IsPlayingSE(cue));
    }
}

class ChooserTest : public FlowTest {
protected:
    /// The fixture's three characters need pictures, however many the game itself has.
    ChooserTest() {
        std::string atlas = "pixelsPerUnit: 1\npages: [logo.0.texels]\nsprites:\n";
        const auto add = [&](const std::string& a_name) {
            atlas += "  " + a_name +
                     ": {page: 0, rect: [0, 0, 8, 8], size: [8, 8], pivot: [0.5, 0.5], border: [0, 0, 0, 0], opaque: "
                     "false}\n";
        };
        add("Blank");
        for (const char* name : {"Icon_0", "Icon_1", "Icon_2", "Image_0", "Image_1", "Image_2"}) {
            const std::string picture = std::string("UI_CharaChange_") + name;
            // A picture the game already has is skipped, so it is not defined twice. Blank goes in
            // regardless and keeps the sprite map from being empty when nothing is missing.
            if (!SpriteArt::Find(picture)) add(picture);
        }
        WriteAsset("atlases/spare_faces.yaml", atlas);
        // The atlas is written while the game is already running, so a relaunch is needed to load
        // it.
        m_game.Relaunch();
    }

    static KVO_UICharaChangePopup* Chooser() { return Shared().CharaChangePopup(); }
};

TEST_F(ChooserTest, OnlyAnAvailableOtherCharacterCanBeChosen) {
    m_game.Command("CharaChange");
    // Row 0 is the character in use and row 2 is not available, which leaves row 1 as the one that
    // enables the button. The skill text must show for all three.
    for (const auto& [row, canChoose] : {std::pair{0, false}, {1, true}, {2, false}}) {
        WaitOpen(Chooser());
        Tap(Chooser()->GetItemButtonIndex(row));
        m_game.Wait(0.5);
        EXPECT_TRUE(m_game.Shows(KVO_System::Localize()->GetText(fmt::format("TXT_CHARACHANGE_CHARA_SKILL_{}", row))));
        EXPECT_EQ(Chooser()->EnterButton()->buttonEnabled(), canChoose) << row;
    }
    Answer(Chooser(), 1);
    EXPECT_EQ(Value("PRM_INT_CHARA_INDEX"), 0);
}

TEST_F(ChooserTest, ATimeLimitedCharacterAsksForAnAdvertAndCanBeRenewed) {
    // Both reports are made before the advert is asked for, so the later Yes can go through
    // without a real one.
    KVO_System::Ad()->Admob()->ReportRewardLoaded(true);
    KVO_System::Ad()->Admob()->ReportRewardEarned(true);
    m_game.Command("CharaChange");
    Choose(Chooser(), 1);
    Answer(kNo);
    EXPECT_EQ(Value("PRM_INT_CHARA_INDEX"), 0);
    Answer(Chooser(), 0);  // It has come back with the same one selected.
    Answer(kYes);
    m_game.Wait(1);
    EXPECT_EQ(Value("PRM_INT_CHARA_INDEX"), 1);
    EXPECT_TRUE(Commands().IsCharaChangeValidPreriod());
    EXPECT_EQ(KVO_System::Fade()->MaskColor().a, 0);

    // The lowest 64-bit value puts the end of the period far in the past. Row 0 in the test above
    // shows that the character in use cannot normally be chosen; an expired one can, as a renewal.
    m_game.Command("SetDate PRM_DATE_REWARE_VALID_PERIOD -9223372036854775808");
    m_game.Command("CharaChange");
    WaitOpen(Chooser());
    EXPECT_TRUE(m_game.Shows("Renew") && Chooser()->EnterButton()->buttonEnabled());
}

}  // namespace
