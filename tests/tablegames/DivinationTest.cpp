#include <set>

#include "engine/graphics/SpriteArt.h"
#include "framework/tables/KVO_Parameter.h"
#include "support/CardGameTest.h"
#include "tablegames/divination/KVO_Divination.h"
#include "ui/controls/KVO_UIButton.h"

using namespace testing;

namespace {

class DivinationTest : public CardGameTest<KVO_Divination> {
protected:
    static std::string FortuneOf(int a_cardId) {
        const KVO_Parameter& tables = KVO_Parameter::Shared();
        return tables.GetScenarioList(tables.DivinationResult().at(a_cardId).m_scenarioId, 0).at(0)->text_int;
    }
};

TEST_F(DivinationTest, TheFirstCardTappedTellsItsOwnFortuneAndSucceeds) {
    Enter("Home");
    for (const char* button : {"GameRoom", "Divination/Easy", "Yes"}) m_game.TapWhenReady(button);
    const auto& cards = Find<KVO_Divination>().Cards();
    m_game.WaitUntil([&] { return cards[5]->UIButton()->buttonEnabled(); }, "the invitation");
    m_game.Tap(PixelOf(cards[5]->GetNode()));
    m_game.Tap(PixelOf(cards[6]->GetNode()));
    EXPECT_THAT(Find<KVO_Divination>().OpenCards(), SizeIs(1));

    m_game.WaitUntil([&] { return m_game.Shows(FortuneOf(cards[5]->GetId())); }, "the fortune");
    m_game.Wait(10);
    EXPECT_EQ(Value("PRM_FLAG_DIVINATION_CLEAR_0"), 0) << "the fortune waits for its reader";
    m_game.Tap(Vec2(375, 600));
    m_game.TapWhenReady("NextSlot/Next");
    m_game.WaitScene("Home");
    EXPECT_NE(Saved("PRM_FLAG_DIVINATION_CLEAR_0"), 0);

    Begin("DivinationHard");
    m_game.Wait(3);
    GiveUp();
}

TEST_F(DivinationTest, LeavingWhileTheCardTurnsOrTheFortuneIsToldLeavesNothingBehind) {
    for (const double seconds : {0.2, 1.6, 1.8, 2.5}) {
        SCOPED_TRACE(seconds);
        const auto& cards = Begin("Divination").Cards();
        m_game.WaitUntil([&] { return cards[0]->UIButton()->buttonEnabled(); }, "the invitation");
        m_game.Tap(PixelOf(cards[0]->GetNode()));
        m_game.Wait(seconds);
        LeaveForTheGameRoom();
        EXPECT_EQ(KVO_System::Fade()->MaskColor().a, 0);
    }
}

TEST_F(DivinationTest, EveryCardHasAPictureAndAFortuneOfItsOwn) {
    std::set<std::string> fortunes;
    for (int id = 0; id < 52; ++id) {
        EXPECT_TRUE(SpriteArt::Find(KVO_TrumpDeck::GetCardSpriteName(id))) << id;
        fortunes.insert(FortuneOf(id));
    }
    EXPECT_THAT(fortunes, SizeIs(52));
}

}  // namespace
