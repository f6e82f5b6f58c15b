/*
 * Sets up the Indian poker table and keeps its display current. OnPreSetup chooses the parameter
 * row, registers the two sides and builds a pool of hidden card objects; OnPostSetup then prepares
 * the deck and starts the match as a task of its own. From there OnUpdate redraws the counters and
 * the status panel from the shared state, so the match code changes values without touching those
 * labels. The parameters must be chosen before the sides are added, since the win and change
 * limits are copied from them.
 */
#include "tablegames/pokerneo/KVO_IndianPokerNeo.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/FreeBattleRows.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/util/KVO_Interp.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "tablegames/common/TableRows.h"
#include "tablegames/pokerneo/KVO_IndianPokerNeo_Card.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UIWinStar.h"

namespace {

// Every deal takes the next object from the pool, and a game starts again at the first, so one
// game can deal at most 52 cards. A further deal would make `at` throw in CoDrawCard.
constexpr int kCardObjects = 52;

/// The text and the sound of each declaration, by `CHOOSER`.
struct Declaration {
    const char* m_textKey;
    const char* m_se;
};
// ChangeCommandName casts a CHOOSER to an index into this array, so the rows must keep the order
// of the enum, and a new value needs a row at its own position.
constexpr Declaration kDeclarations[] = {
    {"TXT_UI_CARD_COMMAND_NONE", ""},
    {"TXT_UI_CARD_COMMAND_CHANGE", "SE_ENTER"},
    {"TXT_UI_CARD_COMMAND_DUEL", "SE_SHOP_SOLDOUT"},
    {"TXT_UI_CARD_COMMAND_LOOK", "SE_SHOP_BUY"},
};

}  // namespace

void KVO_IndianPokerNeo::Describe(Fields<KVO_IndianPokerNeo>& a_fields) {
    using Self = KVO_IndianPokerNeo;
    a_fields.Inherit<TableGame>();
    a_fields.Add("m_playerWinStar", &Self::m_playerWinStar).Required();
    a_fields.Add("m_enemyWinStar", &Self::m_enemyWinStar).Required();
    a_fields.Add("m_changeButton", &Self::m_changeButton).Required();
    a_fields.Add("m_duelButton", &Self::m_duelButton).Required();
    a_fields.Add("m_lookButton", &Self::m_lookButton).Required();
    a_fields.Add("m_cardPrefab", &Self::m_cardPrefab).Required();
    a_fields.Add("m_cardParent", &Self::m_cardParent).Required();
    a_fields.Add("m_locStart", &Self::m_locStart).Required();
    a_fields.Add("m_locPlayer", &Self::m_locPlayer).Required();
    a_fields.Add("m_locEnemy", &Self::m_locEnemy).Required();
    a_fields.Add("m_locDrop", &Self::m_locDrop).Required();
    a_fields.Add("m_locEnd", &Self::m_locEnd).Required();
    a_fields.Add("m_locPlayerBattle", &Self::m_locPlayerBattle).Required();
    a_fields.Add("m_locEnemyBattle", &Self::m_locEnemyBattle).Required();
    a_fields.Add("m_yourHandLabel", &Self::m_yourHandLabel).Required();
    a_fields.Add("m_enemyHandLabel", &Self::m_enemyHandLabel).Required();
    a_fields.Add("m_trashHandLabel", &Self::m_trashHandLabel).Required();
    a_fields.Add("m_yourChangeCountLabel", &Self::m_yourChangeCountLabel).Required();
    a_fields.Add("m_enemyChangeCountLabel", &Self::m_enemyChangeCountLabel).Required();
    a_fields.Add("m_yourActionLabel", &Self::m_yourActionLabel).Required();
    a_fields.Add("m_enemyActionLabel", &Self::m_enemyActionLabel).Required();
    a_fields.Add("m_yourCallClip", &Self::m_yourCallClip).Required();
    a_fields.Add("m_enemyCallClip", &Self::m_enemyCallClip).Required();
    a_fields.Add("m_selectAnimator", &Self::m_selectAnimator).Required();
    a_fields.Add("m_enemyStatusBase", &Self::m_enemyStatusBase).Required();
    a_fields.Add("m_enemyStatusReadingLabel", &Self::m_enemyStatusReadingLabel).Required();
    a_fields.Add("m_enemyStatusPokerFaceDrawLabel", &Self::m_enemyStatusPokerFaceDrawLabel).Required();
    a_fields.Add("m_enemyStatusPokerFaceForecastLabel", &Self::m_enemyStatusPokerFaceForecastLabel).Required();
    a_fields.Add("m_enemyStatusPokerFaceTrashLabel", &Self::m_enemyStatusPokerFaceTrashLabel).Required();
    a_fields.Add("m_enemyStatusForecastLabel", &Self::m_enemyStatusForecastLabel).Required();
    a_fields.Add("m_enemyChangeWeightLabel", &Self::m_enemyChangeWeightLabel).Required();
    a_fields.Add("m_enemyDuelWeightLabel", &Self::m_enemyDuelWeightLabel).Required();
    a_fields.Add("m_enemyLookWeightLabel", &Self::m_enemyLookWeightLabel).Required();
    // The one field here that is not required: ChooseParam falls back to row 0 when the list is
    // empty.
    a_fields.Add("m_freeBattleAIFakeIndexList", &Self::m_freeBattleAIFakeIndexList);
}

void KVO_IndianPokerNeo::OnStart() {
    m_changeButton->SetClickCallback([this] { return OnChangeButton(); });
    m_duelButton->SetClickCallback([this] { return OnDuelButton(); });
    m_lookButton->SetClickCallback([this] { return OnLookButton(); });
    // RefreshLabels hides a call's bubble while its text is empty, so clearing both texts keeps
    // the bubbles away until ChangeCommandName sets one.
    m_yourActionLabel->SetText("");
    m_enemyActionLabel->SetText("");
    m_trashHandLabel->SetActive(false);
    // While this node is inactive, RefreshStatusPanel returns at once and the debug-style values
    // are not formatted.
    m_enemyStatusBase->SetActive(false);
}

void KVO_IndianPokerNeo::OnUpdate() {
    RefreshLabels();
    RefreshStatusPanel();
}

Task KVO_IndianPokerNeo::OnPreSetup() {
    SetEnableGameRuleButton(false);
    ChooseParam();
    // Side and Info use the PLAYER value as an index into m_playerInfo, so the player has to be
    // added before the heroine. Her win limit is m_losingCount, the number of duels that the
    // player may lose.
    AddPlayer(m_locPlayer, m_yourHandLabel, m_currentParam.m_winningCount, m_currentParam.m_yourChangeCount,
              m_yourChangeCountLabel);
    AddPlayer(m_locEnemy, m_enemyHandLabel, m_currentParam.m_losingCount, m_currentParam.m_enmeyChangeCount,
              m_enemyChangeCountLabel);
    // The stars get the same limits as the sides, because CoScoreDuel lights them by win count.
    m_playerWinStar->SetCount(m_currentParam.m_winningCount);
    m_enemyWinStar->SetCount(m_currentParam.m_losingCount);

    co_await TableGame::OnPreSetup();
    // The scene base lights the game-menu button again; it stays off until the player's turn.
    SetEnableGameRuleButton(false);
    m_chara = KVO_System::CharaManager()->GetChara();
    // The objects are made once and reused in every game; CoDrawCard gives them their art when
    // they are dealt.
    for (int index = 0; index < kCardObjects; ++index) {
        auto* card = Instantiate<KVO_IndianPokerNeo_Card>(m_cardPrefab, m_cardParent.Ptr());
        card->GetNode()->SetName(fmt::format("Card{}", index));
        card->GetNode()->SetActive(false);
        m_cardList.emplace_back(card);
    }
    co_await NextFrame();
    RepositionCard();
}

Task KVO_IndianPokerNeo::OnPostSetup() {
    co_await TableGame::OnPostSetup();
    m_deck.Init();
    // The task is started rather than awaited, so the set-up can finish while the match runs on.
    StartTask(CoMain());
}

// A stage takes its row as it is. A free battle starts from the row of the chosen opponent, then
// replaces the win limits with the player's settings and the two bluffing values with those of a
// second row.
void KVO_IndianPokerNeo::ChooseParam() {
    const auto& rows = KVO_System::Parameter()->IndianPokerNeo();
    KVO_LocalDataManager* play = KVO_System::LocalData();
    // Until this is set, GetAIReadingTotal reports 0 instead of reading a parameter row that has
    // not been chosen.
    m_hasParam = true;
    if (!play->IsFreeBattle()) {
        m_currentParam = NearestRow(rows, StageNumber());
        return;
    }
    const KVO_LocalDataManager::FreeBattleParam& settings = play->FreeBattle();
    // The row is copied into m_currentParam, so the changes below do not reach the shared table.
    // Without a chosen opponent the index is 0.
    m_currentParam = NearestRow(rows, settings.m_param ? settings.m_param->m_aiIndex : 0);
    m_currentParam.m_stageNum = -1;
    m_currentParam.m_winningCount = settings.m_winCount;
    m_currentParam.m_losingCount = settings.m_loseCount;
    // The fake level is not itself a row of the parameter table: it picks an entry of the scene's
    // list, and that entry is the row to look up.
    const int fakeRow =
        m_freeBattleAIFakeIndexList.empty() ? 0 : NearestRow(m_freeBattleAIFakeIndexList, settings.m_fakeLevel);
    const KVO_List_IndianPokerNeoParam& fake = NearestRow(rows, fakeRow);
    m_currentParam.m_AIFakeRate = fake.m_AIFakeRate;
    m_currentParam.m_AIFakePokerFace = fake.m_AIFakePokerFace;
}

void KVO_IndianPokerNeo::AddPlayer(Ref<Node> a_location, Ref<Node> a_handLabel, int a_winCountMax, int a_changeCountMax,
                                   Ref<engine::Label> a_changeCountLabel) {
    // Coroutines such as CoDrawCard and CoChangeCard hold references to these entries across their
    // waits. Adding a side during a match could move the vector's storage and leave them dangling,
    // so sides belong to the set-up.
    PlayerInfo& info = m_playerInfo.emplace_back();
    info.m_targetLocation = a_location;
    info.m_handLabel = a_handLabel;
    info.m_winCountMax = a_winCountMax;
    info.m_changeCountMax = a_changeCountMax;
    info.m_changeCountLabel = a_changeCountLabel;
    // The hand label stays hidden until CoDrawCard has brought a card to its place.
    a_handLabel->SetActive(false);
}

KVO_UIButton* KVO_IndianPokerNeo::ChangeButton() const {
    return m_changeButton.Ptr();
}

KVO_UIButton* KVO_IndianPokerNeo::DuelButton() const {
    return m_duelButton.Ptr();
}

KVO_UIButton* KVO_IndianPokerNeo::LookButton() const {
    return m_lookButton.Ptr();
}

// Built anew on each call from the current state. Both sides must have been added, because You()
// and Enemy() look them up with `at`, which throws otherwise.
poker_neo::PokerNeoHeroine KVO_IndianPokerNeo::Heroine() {
    return {*KVO_System::Parameter(), m_currentParam, m_AI, You(), Enemy()};
}

float KVO_IndianPokerNeo::GetAIReadingTotal() const {
    if (!m_hasParam) return 0;
    // The sum is limited here and not in m_readingAdd, which may go on growing: a base of 40 with
    // 75 added gives 100, not 115.
    return std::clamp(m_currentParam.m_AIReadingBase + m_AI.m_readingAdd, 0.0f, 100.0f);
}

bool KVO_IndianPokerNeo::TryGetAICardForecast(int& a_minPower, int& a_maxPower) const {
    // Both results are set first, so a caller that ignores a false return still reads 0 and 0, as
    // RefreshStatusPanel does.
    a_minPower = a_maxPower = 0;
    // Side would throw for a heroine who has not been added yet.
    if (m_playerInfo.size() < 2) return false;
    poker_neo::CardForecast(m_currentParam, GetAIReadingTotal(), Side(PLAYER::ENEMY), a_minPower, a_maxPower);
    return true;
}

// Cards that are not in play wait, hidden, under the deck's picture.
void KVO_IndianPokerNeo::RepositionCard() {
    // Takes in the whole pool, whether dealt or not, and empties the list of cards in use.
    // CoPlayGame resets m_currentCardIndex beside this call; the two must go together, or the next
    // deal would not start at the first object.
    for (const auto& card : m_cardList) {
        card->GetNode()->SetWorldPosition(m_locStart->WorldPosition());
        card->GetNode()->SetActive(false);
    }
    m_useCardList.clear();
}

// Changes what is seen and heard of a declaration, but not the side's m_chooser; the rules work on
// that value, so callers set it separately.
void KVO_IndianPokerNeo::ChangeCommandName(PLAYER a_player, CHOOSER a_chooser) {
    const Declaration& declaration = kDeclarations[static_cast<int>(a_chooser)];
    ui::PlayCue(declaration.m_se);
    const bool isYou = a_player == PLAYER::YOU;
    (isYou ? m_yourActionLabel : m_enemyActionLabel)->SetText(ui::TextOf(declaration.m_textKey));
    (isYou ? m_yourCallClip : m_enemyCallClip)->Play();
}

// A call's bubble shows once the side has made a first call.
void KVO_IndianPokerNeo::RefreshLabels() {
    m_yourCallClip->GetNode()->SetActive(!m_yourActionLabel->Text().empty());
    m_enemyCallClip->GetNode()->SetActive(!m_enemyActionLabel->Text().empty());
    // Before the set-up there are no sides, and the loop does nothing.
    for (const PlayerInfo& info : m_playerInfo) {
        info.m_changeCountLabel->SetText(fmt::format("{}/{}", info.m_changeCount, info.m_changeCountMax));
    }
}

void KVO_IndianPokerNeo::RefreshStatusPanel() {
    if (!m_enemyStatusBase->IsActive()) return;
    int minPower = 0;
    int maxPower = 0;
    TryGetAICardForecast(minPower, maxPower);
    m_enemyStatusReadingLabel->SetText(fmt::format("Reading {:.1f}", GetAIReadingTotal()));
    m_enemyStatusPokerFaceDrawLabel->SetText(fmt::format("PFDraw {:.1f}", m_AI.m_pokerFaceDraw));
    m_enemyStatusPokerFaceForecastLabel->SetText(fmt::format("PFFC {:.1f}", m_AI.m_pokerFaceForecast));
    m_enemyStatusPokerFaceTrashLabel->SetText(fmt::format("PFTrash {:.1f}", m_AI.m_pokerFaceTrash));
    m_enemyStatusForecastLabel->SetText(fmt::format("Forecast {}_{}", minPower, maxPower));
    m_enemyChangeWeightLabel->SetText(fmt::format("C:{:.1f}", m_AI.m_commandChangeWeight));
    m_enemyDuelWeightLabel->SetText(fmt::format("D:{:.1f}", m_AI.m_commandDuelWeight));
    m_enemyLookWeightLabel->SetText(fmt::format("L:{:.1f}", m_AI.m_commandLookWeight));
}

// The speed is the share of the path covered per unit of Clock::Delta, whatever the distance: at
// 2, the move ends once the deltas add up to 0.5. It must be above zero, or the loop would not
// end.
Task KVO_IndianPokerNeo::CoMoveCard(Ref<KVO_IndianPokerNeo_Card> a_card, Vec3 a_from, Vec3 a_to, float a_speed) {
    for (float t = 0; t < 1;) {
        // The limit makes the last pass run at exactly 1, so a long frame cannot carry the card
        // past its goal.
        t = std::min(t + a_speed * Clock::Delta(), 1.0f);
        a_card->GetNode()->SetWorldPosition(Lerp(a_from, a_to, KVO_Interp::EaseInOut(t)));
        co_await NextFrame();
    }
}
