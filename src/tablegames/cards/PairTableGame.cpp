/*
 * Creates a button for each cell of the current layout, gives the buttons dealt ids and scatters
 * them slightly, and then manages which of them can be tapped. CoLayTable leaves the cards
 * disabled, and CoInvitePlayer enables them once its notice is over. A card's position in
 * m_cardList is also its click parameter, and picked cards collect in m_openCardList for the
 * derived game to judge.
 */
#include "tablegames/cards/PairTableGame.h"

#include "framework/tables/KVO_Parameter.h"
#include "tablegames/cards/PairDeal.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UIScore.h"

namespace {

float Scatter(float a_most) {
    // Maps a random value from 0 to 1 onto the range from -a_most to a_most: with a_most 10, a
    // value of 0.75 gives 5.
    return Random::Value() * 2 * a_most - a_most;
}

}  // namespace

void PairTableGame::Describe(Fields<PairTableGame>& a_fields) {
    using Self = PairTableGame;
    a_fields.Inherit<TableGame>();
    a_fields.Add("m_cardOffsetAdd", &Self::m_cardOffsetAdd);
    a_fields.Add("m_cardRotateAdd", &Self::m_cardRotateAdd);
    a_fields.Add("m_cardButtonPrefab", &Self::m_cardButtonPrefab).Required();
    a_fields.Add("m_cardParent", &Self::m_cardParent).Required();
    a_fields.Add("m_arrowObject", &Self::m_arrowObject).Required();
    a_fields.Add("m_uiYourScore", &Self::m_uiYourScore);
    a_fields.Add("m_uiEnemyScore", &Self::m_uiEnemyScore);
    a_fields.Add("m_textKey_YourTurn", &Self::m_textKey_YourTurn).Names("text");
    a_fields.Add("m_time_YourTurn", &Self::m_time_YourTurn);
    a_fields.Add("m_time_2DrawWait", &Self::m_time_2DrawWait);
    a_fields.Add("m_scenario_YourTurn", &Self::m_scenario_YourTurn);
    a_fields.Add("m_scenario_YourSelect1", &Self::m_scenario_YourSelect1);
    a_fields.Add("m_scenario_YourSelect2", &Self::m_scenario_YourSelect2);
}

// A card without a partner could never be taken, and has no fortune.
void PairTableGame::OnCheck() {
    const auto check = [this](const auto& a_rows) {
        for (const auto& row : a_rows) {
            if (pair_deal::IsDealable(row.m_cardTable)) continue;
            throw DataError(Origin(), "every Pelmanism layout needs an even number of cards, from 2 to 26");
        }
    };
    // Both lists are checked while the data is loaded, so a bad layout is reported before a table
    // is laid from it.
    check(KVO_Parameter::Shared().Pelmanism());
    check(KVO_Parameter::Shared().FreeBattlePelmanism());
}

void PairTableGame::OnStart() {
    m_arrowObject->SetActive(false);
}

void PairTableGame::OnUpdate() {
    // The score displays are optional, unlike the fields marked Required, so each is tested before
    // use.
    if (m_uiYourScore) m_uiYourScore->SetScore(m_playerWinNum, KVO_UIScore::ANIMTYPE::ADD);
    if (m_uiEnemyScore) m_uiEnemyScore->SetScore(m_enemyWinNum, KVO_UIScore::ANIMTYPE::ADD);
}

Task PairTableGame::OnPreSetup() {
    co_await TableGame::OnPreSetup();
    SetEnableCardButtons(false);
}

Task PairTableGame::CoLayTable() {
    for (const Vec2 cell : pair_deal::SnapPositions(m_currentParam.m_cardTable)) {
        Card* card = Instantiate<Card>(m_cardButtonPrefab, m_cardParent.Ptr());
        // The count before the increment becomes the button's parameter, and it has to equal the
        // index that the card gets in m_cardList below.
        card->UIButton()->SetClickCallback([this](int a_index) { return OnButtonCard(a_index); }, m_cardTotalCount++);
        card->SetSnapPosition(cell);
        m_cardList.emplace_back(card);
    }
    SetEnableCardButtons(false);
    co_await NextFrame();
    InitDeck();
    for (Card* card : m_cardList) Place(*card);
}

void PairTableGame::InitDeck() {
    // Needs all cards to be in the list already, as the deal is sized by their total and handed
    // out by index.
    const std::vector<int> ids = pair_deal::Deal(m_cardTotalCount);
    for (int index = 0; index < m_cardTotalCount; ++index) m_cardList[index]->SetId(ids[index]);
}

void PairTableGame::Place(Card& a_card) const {
    // The scatter is added after the cell has been scaled, so it is in the same units as the grid
    // size. Cell (-0.5, 1) on a 100 by 120 grid lies at (-50, -120) before scattering; y is
    // subtracted because cells count downward.
    const float x = Scatter(m_cardOffsetAdd.x) + a_card.SnapPosition().x * m_currentParam.m_gridX;
    const float y = Scatter(m_cardOffsetAdd.y) - a_card.SnapPosition().y * m_currentParam.m_gridY;
    a_card.GetNode()->SetLocalPosition({x, y, 0});
    a_card.SetScale(m_currentParam.m_cardScale);
    a_card.GetNode()->SetLocalAngles({0, 0, Scatter(m_cardRotateAdd)});
}

Task PairTableGame::CoInvitePlayer() {
    Say(m_scenario_YourTurn);
    ShowHint("TXT_UI_TAP_CARD_TURNING");
    co_await CoNotice(m_textKey_YourTurn, m_time_YourTurn, "FX_swipeA");
    // Comes after the awaited notice, so that no card can be turned while it still shows.
    SetEnableCardButtons(true);
}

void PairTableGame::SetEnableCardButtons(bool a_enabled) {
    for (Card* card : m_cardList) card->SetEnable(a_enabled);
    SetEnableGameRuleButton(a_enabled);
}

bool PairTableGame::Pick(Card& a_card) {
    // Compares the cards by pointer, so a second tap on an open card cannot make it its own
    // partner. The number of open cards is not limited here.
    if (std::ranges::count(m_openCardList, &a_card, &Ref<Card>::Ptr) > 0) return false;
    a_card.UIButton()->SetButtonEnabled(false);
    m_openCardList.emplace_back(&a_card);
    return true;
}

void PairTableGame::SayPlayersPick() const {
    // Counts the open cards, so it has to follow Pick: one open card selects the first line, and
    // any other count the second.
    Say(m_openCardList.size() == 1 ? m_scenario_YourSelect1 : m_scenario_YourSelect2);
}
