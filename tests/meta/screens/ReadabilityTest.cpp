/*
 * Walks through the screens in nine languages and collects every label whose text does not fit at
 * the smallest allowed size. The tests only bring screens into as many states as they can and call
 * Look in each; the verdict falls in TearDown, when the collected set must be empty. A state that
 * is never reached is never checked, which is why some tests also assert row counts or the rank.
 */
#include "framework/localization/KVO_Localize.h"
#include "meta/manual/KVO_Manual.h"
#include "support/ScreenTest.h"
#include "ui/windows/KVO_UIStageSelectWindow.h"

namespace {

/// Shows every state of the shipped screens in one language.
class ReadabilityTest : public ScreenTest, public testing::WithParamInterface<const char*> {
protected:
    ReadabilityTest() : ScreenTest("") {}

    void SetUp() override {
        ScreenTest::SetUp();
        // The language is switched before a test enters its first screen, so all the texts it
        // looks at are in that language.
        m_game.Command(std::string("Language ") + GetParam());
    }
    // Checking at the end lets one run report all the clipped texts of a language instead of
    // stopping at the first.
    void TearDown() override { EXPECT_THAT(m_clipped, testing::IsEmpty()); }

    // Judges the texts that are on screen at this moment. A text seen clipped several times makes
    // one entry, because the set is keyed by node name and text.
    void Look() {
        constexpr float kSmallestText = 24;
        for (const ScreenSurvey::Text& text : ScreenSurvey::Texts()) {
            if (!text.m_node->Get<Label>()->Fits(kSmallestText))
                m_clipped.insert(text.m_node->Name() + ": " + text.m_text);
        }
    }
    void TapAndLook(const std::string& a_name) {
        Tap(a_name);
        Look();
    }
    /// Returns the number of rows.
    int LookAtEveryRow() {
        int row = 0;
        // Ends at the first row whose button is inactive, or at the list's maximum. The last row
        // stays selected, which the manual's test relies on.
        for (; row < List().MaxItemCount() && List().GetItemButtonIndex(row)->GetNode()->IsActive(); ++row) {
            List().SetItemButton(row);
            m_game.Wait(0.2);
            Look();
        }
        return row;
    }

    std::set<std::string> m_clipped;
};

TEST_P(ReadabilityTest, HomeAndStageSelect) {
    Item("TOOL_1").SetCount(1);
    for (const auto& stage : KVO_System::Parameter()->Stage()) Data().GetFlag(stage.ClearFlagName())->SetValueInt(2);
    for (int runner = 0; runner < std::ssize(KVO_System::Parameter()->Chara()); ++runner) {
        // The index is set before entering Home, so each runner gets a visit of its own.
        Data().GetInt("PRM_INT_CHARA_INDEX")->SetValue(runner);
        Enter("Home");
        for (int glance = 0; glance < 20; ++glance) {  // at the monologues, as they go round
            m_game.Wait(2);
            Look();
        }
    }
    Tap("ChangeRunner");
    LookAtEveryRow();
    Tap("Close");
    TapAndLook("Records");
    for (const char* course : {"Tutorial", "Normal", "Hard"}) {
        Tap(course);
        LookAtEveryRow();
        TapAndLook("FreeBattleTab");
        Tap("Close");
    }
    Data().GetFlag("PRM_FLAG_IS_FREE_BATTLE")->SetValue(true);
    Tap("Normal");
    Tap("FreeBattleTab");
    // Switches on the hidden options too and measures their labels directly, with the same limit
    // of 24 as Look.
    for (Node* option : NodeAt("Options").Children()) option->SetActive(true);
    for (const Label* label : NodeAt("Options").GetAllBelow<Label>()) EXPECT_TRUE(label->Fits(24)) << label->Text();
}

TEST_P(ReadabilityTest, ShopDressingRoomAndManual) {
    Data().AddGameMoney(999999);
    Enter("Shop");
    LookAtEveryRow();
    List().SetItemButton(3);
    TapAndLook("Buy");
    Answer(kYes);
    Look();

    // Without tickets the button reads "Ticket needed" on parts she does not own, so that caption
    // is looked at as well.
    Item("DRESSING_TEST").SetCount(0);
    Enter("Dressing");
    for (const char* tab : {"CostumeTab", "HairStyleTab", "GlassesTab", "SilhouetteTab"}) {
        Tap(tab);
        // Guards against a list that ends early, which would let the test pass with hardly
        // anything looked at.
        EXPECT_GE(LookAtEveryRow(), 3) << tab;
    }
    TapAndLook("ToggleList");

    Enter("Manual");
    EXPECT_EQ(LookAtEveryRow(), KVO_Manual::kTopicCount);
    EXPECT_EQ(TextAt("Explanation"), KVO_System::Localize()->GetText("TXT_MANUAL_MESSAGE_20"));
}

TEST_P(ReadabilityTest, ProfileSettingsAndResult) {
    // The flag is not yet set, so this first visit shows the introduction; the second one shows
    // the pages.
    Enter("Profile");
    Look();
    Data().FullInventory();
    Data().GetFlag("PRM_FLAG_IS_HOMEEVENT_100")->SetValue(true);
    Enter("Profile");
    TapAndLook("PageList");
    TapAndLook("Comment");
    // Starts at 1 because the page on show has been looked at already, so n pages need n - 1
    // steps.
    for (std::size_t page = 1; page < KVO_System::Parameter()->Profile().size(); ++page) TapAndLook("Right");
    TapAndLook("RuleSlot");

    Enter("Title");
    m_game.Wait(2);
    Look();
    Tap("Settings");
    m_game.WaitScene("Option");
    // Both ends and the middle of each slider bring up different value texts.
    for (const float value : {0.0f, 0.5f, 1.0f}) {
        for (const char* row : {"MessageSpeed", "GameSpeed", "Smoothness"}) Slide(row, value);
        Look();
    }
    Tap("Erase");
    for (int question = 0; question < 3; ++question) {
        Look();
        Answer(kYes);
    }

    Play().SetCurrentStageParam(KVO_System::Parameter()->FindStage("Velkor", 11));
    Play().SetInitialStageClear(true);
    Show("Result");
    // Look runs as a callback while the reward is being collected, because its panels come and go
    // within that call.
    CollectReward([this] { Look(); });
    EXPECT_EQ(Data().GetRank(), 2) << "the rank-up panel was among what was shown";
}

// Each language becomes a test of its own, named by its code, so a failure tells which translation
// is too long.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ReadabilityTest,
                         testing::Values("JPN", "INT", "ZHC", "ZHT", "KO", "FR", "IT", "DE", "ES"),
                         [](const auto& a_case) { return a_case.param; });

}  // namespace
