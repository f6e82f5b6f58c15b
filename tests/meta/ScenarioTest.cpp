/*
 * Plays scenarios through the scenario manager and checks the text on screen together with the
 * heroine's motion, face, icon and voice. Start and TurnPage wait long enough for a line to
 * settle, while StopAndWait holds a test until the player has really finished. Two states matter
 * throughout: IsNotClose drops as soon as a scenario begins to close, while IsPlaying can stay
 * true until the closing is done.
 */
#include "framework/localization/KVO_Localize.h"
#include "framework/sound/KVO_SoundManager.h"
#include "meta/HeroineTest.h"
#include "meta/heroine/KVO_Emotion.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"

namespace {

constexpr int kGroup = -5;
constexpr int kLongLines = -7;

class ScenarioTest : public HeroineTest {
protected:
    ScenarioTest() : HeroineTest("scenario") {}

    static KVO_ScenarioManager& Player() { return *KVO_System::ScenarioManager(); }
    static std::string_view Icon() {
        // The icon is identified by the name of the state its animator is in, such as "Laugh" or
        // "None", not by a picture.
        return KVO_System::CharaManager()->Emotion()->GetNode()->Get<Animator>()->CurrentState().m_name;
    }
    void TurnPage() {
        m_game.Tap(Vec2(375, 600));
        m_game.Wait(1.5);
    }
    void Start() {
        Player().Play(1, kGroup);
        m_game.Wait(1.5);
    }
    /// Whether one of her syllables of that voice is heard; any voice for an empty prefix.
    static bool Speaks(std::string_view a_prefix = "") {
        // Builds the 18 cue names of three voices with six syllables each and skips those without
        // the prefix, so "VO_HEROINE_JPN_" leaves six to ask the sound manager about.
        for (const char* voice : {"JPN", "INT", "ZHC"}) {
            for (int syllable = 0; syllable < 6; ++syllable) {
                const std::string cue = fmt::format("VO_HEROINE_{}_{}", voice, syllable);
                if (cue.starts_with(a_prefix) && KVO_System::Sound()->IsPlayingSE(cue)) return true;
            }
        }
        return false;
    }
    void StopAndWait() {
        Player().Stop();
        // Stop only begins the closing. Without this wait the next scenario would start while the
        // old one is still on its way out.
        m_game.WaitUntil([] { return !Player().IsPlaying(); }, "the scenario's end", 2);
    }
};

TEST_F(ScenarioTest, LinesAreActedOneByOneInBalloonAndPopup) {
    Start();
    EXPECT_TRUE(m_game.Shows("Soruna") && m_game.Shows("First line"));
    EXPECT_EQ(Motion(), "Type3");
    EXPECT_EQ(Icon(), "Laugh");

    TurnPage();
    EXPECT_TRUE(m_game.Shows("Second line"));
    EXPECT_EQ(Shape("Eyes"), 5);
    EXPECT_EQ(Icon(), "None");

    TurnPage();
    EXPECT_TRUE(m_game.Shows("Third line"));
    EXPECT_EQ(Motion(), "Type5");
    EXPECT_TRUE(Player().IsNotClose());

    // The third line is a pop-up that needs an answer. After Yes, IsNotClose turns false first
    // while IsPlaying still holds, and a second later that is over too.
    m_game.Tap("Yes");
    m_game.WaitUntil([] { return !Player().IsNotClose(); }, "the last line", 2);
    EXPECT_TRUE(Player().IsPlaying());
    m_game.Wait(1);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(Icon(), "None");
}

TEST_F(ScenarioTest, NoLanguageLeavesHerSpeechless) {
    using enum KVO_Localize::Language;
    // NONE gives the same Japanese text as JPN, and KO gives the English line.
    for (const auto& [language, text] : {std::pair{NONE, "いち"}, {JPN, "いち"}, {ZHC, "第一"}, {KO, "First line"}}) {
        KVO_System::Localize()->SetLanguage(language);
        Start();
        EXPECT_TRUE(m_game.Shows(text)) << text;
        StopAndWait();
        // The old text must be gone before the next round: NONE and JPN share theirs, so a
        // leftover would satisfy the JPN check by itself.
        EXPECT_FALSE(m_game.Shows(text));
    }
}

TEST_F(ScenarioTest, SheSpeaksWhileHerLineTypesInTheVoiceOfItsLanguage) {
    using enum KVO_Localize::Language;
    const KVO_UIBalloon* balloon = KVO_System::UICommon()->Balloon();
    const auto typing = [balloon] { return balloon->IsPlayingTypeWriter(); };
    for (const auto& [language, voice] :
         {std::pair{JPN, "VO_HEROINE_JPN_"}, {ZHC, "VO_HEROINE_ZHC_"}, {FR, "VO_HEROINE_INT_"}}) {
        KVO_System::Localize()->SetLanguage(language);
        Player().Play(1, kLongLines);
        m_game.RunFrames(2);
        EXPECT_TRUE(Speaks(voice)) << voice;
        EXPECT_EQ(Speaks(), Speaks(voice)) << "one voice at a time";
        m_game.WaitUntil([&] { return !typing(); }, "the first line", 3);
        // Gives the last syllable time to fade after the typewriter has stopped.
        m_game.Wait(0.3);
        EXPECT_FALSE(Speaks()) << "the line has been typed";

        m_game.Tap(Vec2(375, 600));
        // The balloon changes its text before typing again, so the test waits for typing to resume
        // and does not look for the voice straight after the tap.
        m_game.WaitUntil(typing, "the second line, after the swap", 2);
        m_game.Wait(0.3);
        EXPECT_TRUE(Speaks(voice)) << "the second line";
        m_game.WaitUntil([&] { return !typing(); }, "the second line", 3);

        m_game.Wait(0.3);
        m_game.Tap(Vec2(375, 600));
        m_game.RunFrames(3);
        EXPECT_TRUE(Speaks(voice)) << "the pop-up's line";
        // In the pop-up the end of her speech is awaited by sound alone, not by the balloon's
        // typewriter.
        m_game.WaitUntil([] { return !Speaks(); }, "a few syllables", 2);
        m_game.TapWhenReady("Yes");
        m_game.WaitUntil([] { return !Player().IsPlaying(); }, "the scenario's end", 3);
    }
}

TEST_F(ScenarioTest, AGroupPlaysAnyOfItsScenariosAndAnEmptyOneNothing) {
    int firsts = 0;
    for (int draw = 0; draw < 12; ++draw) {
        Player().PlayGroup(kGroup);
        m_game.Wait(1);
        // Adds one for each draw that showed this scenario. A total of 0 or 12 would mean that the
        // draws never varied between this scenario and another.
        firsts += m_game.Shows("First line");
        StopAndWait();
    }
    EXPECT_GT(firsts, 0);
    EXPECT_LT(firsts, 12);

    // An empty group starts nothing, so IsPlaying is false at once. An id that the group lacks is
    // given three frames before the same is expected.
    Player().PlayGroup(-6);
    EXPECT_FALSE(Player().IsPlaying());
    Player().Play(3, kGroup);
    EXPECT_FALSE(Player().IsNotClose());
    m_game.RunFrames(3);
    EXPECT_FALSE(Player().IsPlaying());
}

TEST_F(ScenarioTest, AScenarioStartedWhileTheLastOneClosesIsStillWaitedFor) {
    Start();
    Player().Stop();
    // Waits only until closing has begun, not until IsPlaying is false, so that the next Start
    // falls into the closing phase. StopAndWait would miss that case.
    m_game.WaitUntil([] { return !Player().IsNotClose(); }, "the skip");
    Start();
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_TRUE(m_game.Shows("First line"));
}

TEST_F(ScenarioTest, LeavingTheSceneEndsTheScenario) {
    Start();
    Enter("Title");
    m_game.Wait(1);
    // Nobody calls Stop here; the change of scene alone has to end the playback.
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_FALSE(m_game.Shows("Second line"));
}

}  // namespace
