/*
 * Checks the screens reached from the lobby: choosing a character, changing its arts, the entry
 * cards and the story stages. The fixture starts in the lobby, and its Open() finds a closed
 * pop-up, opens it and waits until it can be used. Choices are made by tapping or by calling a
 * button's handler, then read back from labels, button states and stored values. Within a test the
 * later steps rely on the choices made earlier.
 */
#include "battle/menus/UIMainMenuItem.h"
#include "battle/menus/UIStoryMenu.h"
#include "battle/screens/ScreensTest.h"
#include "battle/select/UIArtsChangePopup.h"
#include "battle/select/UICharaSelectButton.h"
#include "battle/select/UICharaSelectCard.h"
#include "battle/select/UICharaSelectPopup.h"
#include "battle/select/UINewArtsPopup.h"
#include "battle/visual/GradationController.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"

using namespace LQM::UI;

namespace {

class BattleSelectScreens : public ScreensTest {
protected:
    BattleSelectScreens() : ScreensTest("battle_select") {}

    // Replaces the base SetUp, which would go on to the title, so Boot() has to be called here
    // again.
    void SetUp() override {
        Boot();
        Enter("Lobby");
    }

    template <class Popup>
    Popup& Open() {
        // A closed pop-up is inactive and a plain search would pass it over. at(0) throws when the
        // scene has none.
        Popup& popup = *TheWorld().FindAll<Popup>(Search::IncludeInactive).at(0);
        popup.Open();
        m_game.Wait(0.5);
        return popup;
    }

    // Looks up the row first and then the labels below it, since "Name" and "Rank" are searched
    // for by the same names in each row. An empty slot has no rank and leaves a trailing space:
    // "Empty ".
    static std::string Line(const Component& a_root, std::string_view a_name) {
        const auto& line = Part<Component>(a_root, a_name);
        return TextIn(line, "Name") + " " + TextIn(line, "Rank");
    }
};

TEST_F(BattleSelectScreens, ChoosingACharacterHighlightsItAndShowsItsArmedArts) {
    auto& popup = Open<UICharaSelectPopup>();
    std::map<int, UICharaSelectButton*> buttons;
    for (auto* button : TheWorld().FindAll<UICharaSelectButton>()) buttons[button->CharaId()] = button;
    // Three cases: character 22 gets no button, 21 has one that cannot be pressed, and 20 can be
    // chosen.
    EXPECT_FALSE(buttons.contains(22));
    EXPECT_FALSE(buttons.at(21)->GetNode()->Get<Button>()->IsInteractable());
    EXPECT_TRUE(buttons.at(20)->GetNode()->Get<Button>()->IsInteractable());

    buttons.at(20)->OnButton();
    for (const auto& [id, button] : buttons) {
        // White means not chosen, so this fails both when 20 keeps its white and when another
        // button loses it.
        EXPECT_EQ(button->GetNode()->Get<Sprite>()->GetColor() == Color::White(), id != 20) << id;
    }
    EXPECT_TRUE(m_game.Shows("PELL"));
    // Three labels read as one string: life 640, power A, technique D.
    EXPECT_EQ(TextIn(popup, "Life") + TextIn(popup, "Power") + TextIn(popup, "Technique"), "640AD");
    EXPECT_EQ(TextIn(popup, "Skills"), "Sharp\n");
    EXPECT_EQ(Line(popup, "Spike"), "Smash R2");
    EXPECT_EQ(Line(popup, "Special"), "Empty ");

    m_game.Tap("Characters/Left");
    // The pages wrap round: left from the first of three leads to the last, and right leads back.
    EXPECT_EQ(TextIn(popup, "PageNumber"), "3/3");
    EXPECT_FALSE(m_game.Shows("PELL"));
    m_game.Tap("Characters/Right");
    EXPECT_EQ(TextIn(popup, "PageNumber"), "1/3");
}

TEST_F(BattleSelectScreens, ArtsAreComparedWithTheEquippedOneAndStoredByTheirSlot) {
    auto& popup = Open<UIArtsChangePopup>();
    const Button& equip = Part<Button>(popup, "Equip");
    popup.SetParam(20, 0, false);
    m_game.RunFrames(2);
    EXPECT_EQ(popup.GetNode()->FindChild("Body")->LocalPosition(), Vec3(-340, 500, 0));
    // Equip is off because the arts shown first is the one already equipped.
    EXPECT_FALSE(m_game.CanTap("Arts3") || m_game.CanTap("Arts4") || equip.IsInteractable());
    EXPECT_EQ(TextIn(popup, "Damage"), "100%");

    m_game.Tap("Arts2");
    // Strength and damage carry an arrow for being higher than the equipped arts, as 120% is
    // against 100%. The tension of 5 has none.
    EXPECT_EQ(TextIn(popup, "Strength") + TextIn(popup, "Damage") + TextIn(popup, "Tension"), "12.5↑120%↑5");
    EXPECT_EQ(Part<GradationController>(popup, "Strength").colorTop, Color::Parse("leaf"));
    EXPECT_EQ(Part<GradationController>(popup, "Damage").colorTop, Color::Parse("coral"));
    m_game.Tap("Equip");
    EXPECT_EQ(Value("PRM_INT_CHARA_20_SPIKE_ARTS"), 2);
    EXPECT_FALSE(equip.IsInteractable());

    // Slot 5 is stored under another key than slot 0. The value is the id of the arts and not the
    // number of its button: Arts4 stores 7 here.
    popup.SetParam(20, 5, false);
    m_game.RunFrames(2);
    m_game.Tap("Arts4");
    m_game.Tap("Equip");
    EXPECT_EQ(Value("PRM_INT_CHARA_20_SPECIAL_0"), 7);
}

TEST_F(BattleSelectScreens, ANewArtsIsAnnouncedByItsSlot) {
    // The arts has to be set before the pop-up opens.
    TheWorld().FindAll<UINewArtsPopup>(Search::IncludeInactive).at(0)->ArtsInfoWindow()->SetArtsId(4, 4);
    Open<UINewArtsPopup>();
    EXPECT_TRUE(m_game.Shows("Found") && m_game.Shows("Comet") && m_game.Shows("50%"));
}

TEST_F(BattleSelectScreens, EntryCardsCycleAndTwoMustTakePart) {
    // Each tap starts from where the one before left the cards, so the order of the rows matters.
    // From sitting out, Rival goes to Computer but Own goes to Player. Two computers make a match;
    // one entrant alone does not.
    const struct {
        std::string m_card;
        std::string m_type;
        bool m_isMatch;
    } taps[] = {{"Rival", "Sitting out", false},
                {"Rival", "Computer", true},
                {"Own", "Computer", true},
                {"Own", "Sitting out", false},
                {"Own", "Player", true}};
    for (const auto& tap : taps) {
        m_game.Tap(tap.m_card + "/Controller");
        m_game.RunFrames();
        EXPECT_EQ(TextIn(*TheWorld().FindNode(tap.m_card)->Get<UICharaSelectCard>(), "Caption"), tap.m_type);
        EXPECT_EQ(TheWorld().FindNode("Accept")->Get<Button>()->IsInteractable(), tap.m_isMatch);
    }
}

TEST_F(BattleSelectScreens, StoryStageAndDifficultyCardsDoTheirJobs) {
    Find<UIStoryMenu>().Setup();
    EXPECT_EQ(TheWorld().FindAll<UIMainMenuItem>().size(), 1U);

    const Node& open = *TheWorld().FindNode("OpenStage");
    EXPECT_TRUE(open.FindNearest("FirstFace")->IsActive());
    EXPECT_FALSE(open.FindNearest("SecondFace")->IsActive() || open.FindNearest("Lock")->IsActive());
    EXPECT_TRUE(m_game.Shows("Pond") && m_game.Shows("???"));

    TapAndSettle("ShutStage");
    EXPECT_TRUE(m_game.Shows("Later"));
    // A locked stage answers with a message and must not become the selected stage.
    EXPECT_EQ(LQM::OmbristSystem::StageParam(), nullptr);
    // The message has to be closed before the cards behind it are tapped.
    TapAndSettle("BattlePopup/Ok");

    m_game.Tap("Difficult");
    EXPECT_EQ(LQM::OmbristSystem::SelectedDifficulty(), 2);
    m_game.Tap("OpenStage");
    EXPECT_NE(LQM::OmbristSystem::StageParam(), nullptr);
}

}  // namespace
