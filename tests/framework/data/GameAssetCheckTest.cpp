/*
 * Writes faulty tables, scenes and source text into the test's own asset folder, runs the asset
 * and source checks, and compares their messages. Valid entries stand among the faulty ones, so a
 * check that reports too much fails as surely as one that reports too little.
 */
#include "framework/check/GameAssetCheck.h"

#include "DataTest.h"
#include "engine/host/AssetCheck.h"

using testing::HasSubstr;

namespace {

class GameAssetCheckTest : public DataTest {
protected:
    /// The faults in the test's own files, each with one of the messages, and no others.
    void ExpectFaults(const std::vector<std::string>& a_messages) {
        AssetCheck check;
        CheckGameAssets(check);
        CheckSourceNames(check, m_assets.Path());
        std::vector<std::string> faults;
        for (const std::string& fault : check.Run()) {
            // A fault's text starts with the path of its file, so this drops faults from outside
            // the test's folder.
            if (fault.starts_with(m_assets.Path())) faults.push_back(fault);
        }
        std::vector<testing::Matcher<std::string>> expected;
        for (const std::string& message : a_messages) expected.push_back(HasSubstr(message));
        // Each message must pair with a different fault and none may be left over; the order is
        // free.
        EXPECT_THAT(faults, testing::UnorderedElementsAreArray(expected));
    }
};

TEST_F(GameAssetCheckTest, FindsFaultyTexts) {
    // The nine columns after the key are JPN, INT, ZHC, ZHT, KO, FR, IT, DE and ES. The first
    // TXT_FINE brings no fault, so neither the order of placeholders nor the added [1] counts as a
    // difference, but the case in [TIME] does.
    WriteAsset("tables/Texts.~test.yaml", R"(list:
  - [TXT_FINE, "[A][B]", "[B] [A]", "[A][B]", "[A][B]", "[A][B]", "[A][B]", "[A][B]", "[A][B]", "[A][B] [1]"]
  - [TXT_EMPTY, a, a, a, a, "", a, a, a, a]
  - [TXT_CASE, "[Time]", "[Time]", "[Time]", "[Time]", "[Time]", "[TIME]", "[Time]", "[Time]", "[Time]"]
  - [TXT_GLYPH, a, a, a, a, a, a, a, "ก", a]
  - [TXT_FINE, a, a, a, a, a, a, a, a, a])");
    // Only two languages are filled in, and a single fault, for ZHC, is expected.
    AddRows("Scenario", "{text_jpn: a, text_int: a}");
    ExpectFaults({":3: the KO text is empty", ":4: the FR text has other placeholders",
                  ":5: the DE text has a character that the font lacks: U+0E01", ":6: TXT_FINE is already in",
                  "the ZHC text is empty"});
}

// BackMeadow, the number 3 as an operand, the SetInt command and the event that plays SE_ENTER are
// valid and must stay unreported.
TEST_F(GameAssetCheckTest, FindsNamesInDataThatNothingDefines) {
    AddRows("SoundSE", "{cueName: SE_MUTE}, {cueName: SE_ENTER}");
    AddRows("Particle", "{key: FX_shapeless}");
    AddRows("FlagCondition", "{m_name: PRM_FLAG_NONE, m_comparativeValue1: PRM_INT_NONE, m_comparativeValue2: 3}");
    AddRows("UserDataInt", "{m_name: PRM_INT_FPS_INDEX, m_max: 50}");
    AddRows(
        "Stage",
        "{m_id: 990, m_gametype: Velkor, m_stagePrefab: CourseNowhere, m_back: BackMeadow, m_nature: NatureNowhere}");
    WriteAsset("scenes/Faulty.yaml", R"(
- KVO_Scene: {m_bgm: BGM_NONE, m_defaultSceneTitle: TXT_NONE, m_returnButtonCommand: Fly}
- KVO_Scene: {m_returnButtonCommand: GotoScene Nowhere}
- KVO_Scene: {m_returnButtonCommand: "SetInt,PRM_INT_GAMEMONEY,3"}
- KVO_SoundEvent: {}
  ClipPlayer: {clip: {events: "0 PlaySE SE_ENTER, 1 PlaySE SE_NONE"}})");
    ExpectFaults({"clip 'SE_MUTE'", "already defines SE_ENTER", "template 'FX_shapeless'", "entry 'PRM_FLAG_NONE'",
                  "operand 'PRM_INT_NONE'", "reach beyond its list", "cue 'BGM_NONE'", "text 'TXT_NONE'",
                  "command 'Fly'", "command 'GotoScene Nowhere'", "cue 'SE_NONE'", "template 'CourseNowhere'",
                  "template 'NatureNowhere'"});
}

TEST_F(GameAssetCheckTest, FindsNamesInCodeThatNothingDefines) {
    // The source has to be read as C++: the escaped quote and the // inside a string do not end
    // it, while a key in a real comment is skipped. A key that is continued with + or {} is looked
    // up as a stem.
    WriteAsset("Code.cpp", R"code(
        Show("TXT_UI_OK", "a \" // b", "TXT_NONE");  // "TXT_IN_A_COMMENT"
        Show("TXT_PART_" + id, Format("TXT_PART_{}"), "TXT_UI_REWARD_FAILURE");
        Play("SE_NONE", "FX_none", "PRM_INT_NONE", "PRM_INT");
        GotoScene("Nowhere"); GotoScene("Logo"); Exec("Fly"); Exec("GotoScene " + name);
        if (cue == "BGM_QUIET") Stop();  // not a key
    )code");
    ExpectFaults({":2: there is no text or stem 'TXT_NONE'", "cue 'SE_NONE'", "effect 'FX_none'", "'PRM_INT_NONE'",
                  "scene 'Nowhere'", "command 'Fly'"});
}

}  // namespace
