/*
 * Checks text lookup by language and the lookups in the scenario and forecast tables. Rows are
 * added before Start and the results are compared exactly, order included, so the added keys and
 * the -9 must not occur in the game's own rows.
 */
#include "DataTest.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/tables/KVO_Parameter.h"

using testing::ElementsAre;
using Language = KVO_Localize::Language;

namespace {

class TextTest : public DataTest {
protected:
    TextTest() {
        // The columns after the key follow the language numbers from 0, so "8" picks the last one,
        // es. With no language chosen the first column is used.
        AddRows("Texts",
                "[TXT_B_PEAR_1, ja, '[N] of [N]', zc, zt, ko, fr, it, de, es],"
                "[TXT_A_PEAR_2, a, b, c, d, e, f, g, h, i]");
        Start();
    }

    static KVO_Localize& Texts() { return *KVO_System::Localize(); }
};

TEST_F(TextTest, ATextComesFromTheColumnOfTheLanguage) {
    EXPECT_EQ(Texts().CurrentLanguage(), Language::NONE);
    EXPECT_EQ(Texts().GetText("TXT_B_PEAR_1"), "ja");
    EXPECT_TRUE(Texts().SetLanguage("8"));
    EXPECT_EQ(Texts().GetText("TXT_B_PEAR_1"), "es");
    EXPECT_TRUE(Texts().SetLanguage("INT"));
    // A number past the last language, a name in the wrong case and an empty word are refused, and
    // INT stays in force.
    for (const char* word : {"9", "int", ""}) EXPECT_FALSE(Texts().SetLanguage(word)) << word;
    // Both places are filled, and the [N] inside the inserted text is not replaced again.
    EXPECT_EQ(Texts().GetText("TXT_B_PEAR_1", {{"[N]", "<[N]>"}}), "<[N]> of <[N]>");
    EXPECT_THAT(Texts().GetKeyList("_PEAR_"), ElementsAre("TXT_B_PEAR_1", "TXT_A_PEAR_2"));

    EXPECT_EQ(Texts().GetTextOrLiteral("Ready to show"), "Ready to show");
    // Something that looks like a text key is returned as it is too, but with an error logged.
    EXPECT_EQ(Texts().GetTextOrLiteral("TXT_GONE"), "TXT_GONE");
    EXPECT_THAT(m_game.Logged().TakeErrors(), ElementsAre("Not found text key : TXT_GONE"));
}

TEST_F(TextTest, ASwitchReachesTheFontHiddenLabelsAndLanguageObjects) {
    WriteAsset("templates/Sign.yaml", R"(
KVO_LocalizeObjectSwitch: {m_list: [[ZHT, [Both]], [JPN, [Both, Japanese]]]}
children:
  - {name: Both}
  - {name: Japanese}
  - {name: Hidden, active: false, Label: {}, KVO_UIText: {m_key: TXT_B_PEAR_1}})");
    const Node* sign = Instantiate(Template("Sign"));
    Texts().SetLanguage(Language::ZHT);
    m_game.RunFrames();

    EXPECT_EQ(Font::CurrentRegion(), FontRegion::TraditionalChinese);
    // The label's node is inactive, yet its text must change with the language.
    EXPECT_EQ(sign->FindChild("Hidden")->Get<Label>()->Text(), "zt");
    EXPECT_TRUE(sign->FindChild("Both")->IsActive());
    EXPECT_FALSE(sign->FindChild("Japanese")->IsActive());
}

using TablesTest = DataTest;

TEST_F(TablesTest, ScenariosAndReactionsAreFoundInTableOrder) {
    AddRows("Scenario", "[5, -9], [3, -9], [5, -9], [5, -8], [7, -9]");
    AddRows("IndianPokerNeoForecast2", "[-9, 2, 0, 50, 11], [-9, 2, 50, 100, 12], [-9, 3, 0, 101, 13]");
    const KVO_Parameter& tables = KVO_Parameter::Shared();

    // Scenario 5 has two rows in the group but is listed once, where it first appears; 3 stays
    // behind it, as nothing is sorted.
    EXPECT_THAT(tables.GetScenarioGroup(-9), ElementsAre(5, 3, 7));
    EXPECT_EQ(tables.GetScenarioList(5, -9).size(), 2);
    EXPECT_EQ(tables.GetIndianPokerForecast2(-9, 2, 49.9f), 11);
    // A range includes its lower bound but not its upper: 50 belongs to the second row, and 100 to
    // none, which gives -1.
    EXPECT_EQ(tables.GetIndianPokerForecast2(-9, 2, 50), 12);
    EXPECT_EQ(tables.GetIndianPokerForecast2(-9, 2, 100), -1);
}

}  // namespace
