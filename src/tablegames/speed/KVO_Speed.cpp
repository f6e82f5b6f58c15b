/*
 * Sets up a match of Speed and runs the moves that either side can make. OnStart builds both
 * sides; OnPostSetup then picks the difficulty row and starts CoMain. Taps, the deal, the breaks
 * and the heroine's draws all go through SetAction, which refuses a side that is not idle, marks
 * it busy and starts the coroutine of the move. That coroutine must set the side back to Idle when
 * it ends. Card objects are created once, hidden, and handed out in the order of m_drawCount.
 */
#include "tablegames/speed/KVO_Speed.h"

#include "engine/text/Label.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "tablegames/common/TableRows.h"
#include "ui/Shortcuts.h"

using speed_rules::kPlaceCount;

namespace {

bool IsTimeMission(const KVO_List_MissionParam* a_mission) {
    using enum KVO_Define_MissionType;
    const auto type = a_mission ? static_cast<KVO_Define_MissionType>(a_mission->m_condition) : None;
    return type == Speed_WinCount_45Sec || type == Speed_WinCount_40Sec || type == Speed_WinCount_35Sec;
}

/// The search starts at any place but the last.
KVO_Speed_Card* AnyPlaceCard(const KVO_Speed::PlayerPlace& a_place) {
    const int start = Random::Range(0, kPlaceCount - 1);
    for (int step = 0; step < kPlaceCount; ++step) {
        // The modulo wraps the search round, so a single filled place is found from any start:
        // with four places and a start of 2, the order would be 2, 3, 0, 1.
        if (KVO_Speed_Card* card = a_place.m_cardList[(start + step) % kPlaceCount]) return card;
    }
    return nullptr;
}

}  // namespace

void KVO_Speed::PlayerPlace::Describe(Fields<PlayerPlace>& a_fields) {
    a_fields.Add("m_deckLocator", &PlayerPlace::m_deckLocator).Required();
    a_fields.Add("m_cardLocator", &PlayerPlace::m_cardLocator);
}

// A drawn card has left the pile but is in no place yet, and the flag covers that gap. Without it,
// a put during the flight of a side's last card could end the match too early.
bool KVO_Speed::Player::HoldsCards() const {
    const auto isFilled = [](const KVO_Speed_Card* a_card) { return a_card != nullptr; };
    return HasDeckCards() || m_isCardInFlight || std::ranges::any_of(m_place.m_cardList, isFilled);
}

void KVO_Speed::Describe(Fields<KVO_Speed>& a_fields) {
    using Self = KVO_Speed;
    a_fields.Inherit<TableGame>();
    a_fields.Add("m_deckPrefab", &Self::m_deckPrefab).Required();
    a_fields.Add("m_cardPrefab", &Self::m_cardPrefab).Required();
    a_fields.Add("m_cardParent", &Self::m_cardParent).Required();
    a_fields.Add("m_deckArrowAnimator", &Self::m_deckArrowAnimator).Required();
    a_fields.Add("m_uiTimeLabel", &Self::m_uiTimeLabel).Required();
    a_fields.Add("m_leadList", &Self::m_leadList);
    a_fields.Add("m_playerPlaceList", &Self::m_playerPlaceList);
    a_fields.Add("m_cardArrowAnimator", &Self::m_cardArrowAnimator);
    a_fields.Add("m_time_BreakFirstWait", &Self::m_time_BreakFirstWait);
    a_fields.Add("m_time_BreakMessage", &Self::m_time_BreakMessage);
    a_fields.Add("m_time_GameOver", &Self::m_time_GameOver);
    a_fields.Add("m_time_Result", &Self::m_time_Result);
    a_fields.Add("m_time_PlayerIdlingTime", &Self::m_time_PlayerIdlingTime);
    a_fields.Add("m_time_EnemyIdlingTime", &Self::m_time_EnemyIdlingTime);
    a_fields.Add("m_scenario_GameStart", &Self::m_scenario_GameStart);
    a_fields.Add("m_scenario_Break", &Self::m_scenario_Break);
    a_fields.Add("m_scenario_BreakContinue", &Self::m_scenario_BreakContinue);
    a_fields.Add("m_scenario_PutEnemy", &Self::m_scenario_PutEnemy);
    a_fields.Add("m_scenario_PlayerIdling", &Self::m_scenario_PlayerIdling);
    a_fields.Add("m_scenario_ContinueGame", &Self::m_scenario_ContinueGame);
    a_fields.Add("m_scenario_EnemyStop", &Self::m_scenario_EnemyStop);
    a_fields.Add("m_scenario_PlayerWin", &Self::m_scenario_PlayerWin);
    a_fields.Add("m_scenario_EnemyWin", &Self::m_scenario_EnemyWin);
    a_fields.Add("m_freeBattleAIBoostIndexList", &Self::m_freeBattleAIBoostIndexList);
}

void KVO_Speed::OnStart() {
    BuildSide(PlayerType::Player);
    BuildSide(PlayerType::Enemy);
    SetEnableArrow(false);
    CheckTimeMission();
}

void KVO_Speed::BuildSide(PlayerType a_type) {
    const int index = static_cast<int>(a_type);
    const bool isPlayer = a_type == PlayerType::Player;
    Player& side = m_playerList[index];
    side.m_type = a_type;
    side.m_place = m_playerPlaceList[index];
    side.m_lead = m_leadList[index];
    side.m_lead->SetCallback(std::bind_front(&KVO_Speed::OnPutCard, this));

    auto* deck = Instantiate<KVO_Speed_Deck>(m_deckPrefab, side.m_place.m_deckLocator.Ptr());
    deck->InitDeck(isPlayer);
    if (isPlayer) deck->SetDelegate([this] { OnClickDeck(); });
    side.m_card.m_deck = deck;

    // One hidden object for each card of the pile. It gets its id in CoDrawCardPointToPoint, so
    // the order here says nothing about which cards will come.
    for (int count = 0; count < deck->GetCount(); ++count) {
        auto* card = Instantiate<KVO_Speed_Card>(m_cardPrefab, m_cardParent.Ptr());
        card->SetEnemyCard(!isPlayer);
        if (isPlayer) card->SetDelegate([this](KVO_Speed_Card& a_card) { OnClickCard(a_card); });
        card->GetNode()->SetActive(false);
        side.m_card.m_cardList.emplace_back(card);
    }
}

Task KVO_Speed::OnPreSetup() {
    co_await TableGame::OnPreSetup();
    SetEnableGameRuleButton(false);
}

Task KVO_Speed::OnPostSetup() {
    m_currentParam = ChooseRow();
    m_AIParam.m_pace = SpeedPace(m_currentParam);
    // Started without waiting, so that set-up can finish while the match runs. The pace must be
    // set before it, as the deal already uses it.
    StartTask(CoMain());
    return {};
}

KVO_List_SpeedParam KVO_Speed::ChooseRow() const {
    const auto& rows = KVO_System::Parameter()->Speed();
    if (!KVO_System::LocalData()->IsFreeBattle()) return NearestRow(rows, StageNumber());
    const KVO_LocalDataManager::FreeBattleParam& settings = KVO_System::LocalData()->FreeBattle();
    // A free battle blends two rows. The first follows m_aiIndex, or 0 when there is no param. The
    // second takes two look-ups: the boost level picks an entry of m_freeBattleAIBoostIndexList,
    // and that entry picks the row.
    return SpeedPace::Mix(NearestRow(rows, settings.m_param ? settings.m_param->m_aiIndex : 0),
                          NearestRow(rows, NearestRow(m_freeBattleAIBoostIndexList, settings.m_boostLevel)));
}

void KVO_Speed::OnUpdate() {
    // Breaks stop the clock, because CoMain clears m_isGamePlay before them, so fast wins are
    // judged by playing time alone.
    if (m_isGamePlay) m_time += Clock::Delta();
    if (!m_uiTimeLabel->IsLive()) return;
    const int seconds = static_cast<int>(m_time);
    // Whole seconds are split up: 125.7 becomes 125 and shows 02:05. The minutes wrap at 60, so a
    // full hour reads 00:00 again.
    const std::string clock = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    m_uiTimeLabel->SetText(ui::ReplaceAll(ui::TextOf("TXT_UI_SPEED_TIME"), "[Time]", clock));
}

// The clock only matters to a daily mission that asks for a fast win.
void KVO_Speed::CheckTimeMission() {
    const KVO_UserDataManager* saved = KVO_System::UserData();
    bool isTimed = false;
    for (int slot = 0; slot < KVO_UserDataManager::kDailyMissionSlots; ++slot) {
        isTimed = isTimed || (saved->IsDailyMissionEnable(slot) && IsTimeMission(saved->GetDailyMission(slot)));
    }
    m_uiTimeLabel->GetNode()->SetActive(isTimed);
}

void KVO_Speed::OnClickDeck() {
    if (m_breakState == BreakState::Deck) {
        // Leaving Deck at once makes a second tap do nothing, and Decide is the state that
        // CoBreakPlayer waits for.
        m_breakState = BreakState::Decide;
        ui::PlayCue("SE_CARD_MEKURU");
        SetAction(PlayerType::Player, PlayerState::DeckToLead);
    } else if (m_breakState == BreakState::None && !IsGameOver()) {
        SetAction(PlayerType::Player, PlayerState::DrawToPlace);
    }
}

void KVO_Speed::OnClickCard(KVO_Speed_Card& a_card) {
    if (m_breakState == BreakState::Place) {
        m_breakState = BreakState::Decide;
        ui::PlayCue("SE_CARD_MEKURU");
        SetAction(PlayerType::Player, PlayerState::PlaceToLead, &a_card);
    }
    Log::Info("CARD :{}", a_card.GetNode()->Name());
}

bool KVO_Speed::SetAction(PlayerType a_playerType, PlayerState a_state, KVO_Speed_Card* a_targetCard) {
    Player* side = &m_playerList[static_cast<int>(a_playerType)];
    const bool needsDeck = a_state == PlayerState::DrawToPlace || a_state == PlayerState::DeckToLead;
    if (side->m_state != PlayerState::Idle || (needsDeck && !side->HasDeckCards())) return false;
    // Set before the task starts, so that a second request is refused from here on. The task keeps
    // the pointer to the side, which stays valid because m_playerList is a fixed array in this
    // object.
    side->m_state = a_state;
    switch (a_state) {
        case PlayerState::DrawToPlace: StartTask(CoDrawToPlace(side, DefaultCardSpeed)); break;
        case PlayerState::PlaceToLead: StartTask(CoPlaceToLeadForce(side, CardToLeadSpeed, a_targetCard)); break;
        case PlayerState::DeckToLead: StartTask(CoDeckToLead(side, CardToLeadSpeed)); break;
        case PlayerState::Idle: break;
    }
    return true;
}

int KVO_Speed::GetEnableDrawIndex(const Player& a_player) {
    for (int place = 0; place < kPlaceCount; ++place) {
        if (!a_player.m_place.m_cardList[place]) return place;
    }
    return -1;
}

KVO_Speed_Lead* KVO_Speed::FindLeadFor(const KVO_Speed_Card* a_card) const {
    for (KVO_Speed_Lead* lead : m_leadList) {
        if (a_card && lead->IsPutableCard(*a_card)) return lead;
    }
    return nullptr;
}

Task KVO_Speed::CoDrawCardPointToPoint(Player* a_player, Vec3 a_basePosition, Vec3 a_targetPosition, float a_speed) {
    // m_drawCount is read here but not raised: the caller does that after the flight, when it
    // takes the same card from the list.
    const Ref<KVO_Speed_Card> card = a_player->m_card.m_cardList[a_player->m_drawCount];
    card->SetId(a_player->m_card.m_deck->DrawDeckTop());
    a_player->m_isCardInFlight = true;
    card->SetTouchable(false);
    card->GetNode()->SetWorldPosition(a_basePosition);
    co_await NextFrame();

    card->GetNode()->SetActive(true);
    card->Reverse();
    card->Lift();
    co_await card->CoFlyTo(a_targetPosition, a_speed);
    // The match may have ended during the flight. OnPutCard retires only the cards that lie in
    // places, so this one has to be kept from touch here.
    card->SetTouchable(!IsGameOver());
    // Must follow the flight, as Front stores the present position as the one to return to.
    card->Front();
    card->SetDepth(KVO_Speed_Card::kRestDepth);
    a_player->m_isCardInFlight = false;
}

Task KVO_Speed::CoDrawToPlace(Player* a_player, float a_speed) {
    const int place = GetEnableDrawIndex(*a_player);
    if (place >= 0) {
        const bool isPlayer = a_player->m_type == PlayerType::Player;
        ui::PlayCue("SE_CARD_MEKURU");
        if (isPlayer && m_AIParam.m_isPlayerIdling) EndPlayerIdling();
        const Vec3 deck = a_player->m_card.m_deck->GetNode()->WorldPosition();
        co_await CoDrawCardPointToPoint(a_player, deck, a_player->m_place.m_cardLocator[place]->WorldPosition(),
                                        a_speed);
        // Raised after use: at a count of 4, card 4 goes to the place and the next draw uses card
        // 5.
        a_player->m_place.m_cardList[place] = a_player->m_card.m_cardList[a_player->m_drawCount++];
        // The heroine notices her new card only after a delay, counted from its landing; CoThinkAI
        // skips the place until then.
        if (!isPlayer)
            m_AIParam.m_cardRecognitionTime[place] = Clock::SceneTime() + m_AIParam.m_pace.CardRecognitionTime();
    }
    // Reached without a draw too, when no place is empty; otherwise the side would stay busy and
    // CoWaitIdle would not return.
    a_player->m_state = PlayerState::Idle;
}

Task KVO_Speed::CoDeckToLead(Player* a_player, float a_speed) {
    const Ref<Node> deck = a_player->m_card.m_deck->GetNode();
    if (a_player->m_type == PlayerType::Enemy) PlayEffectOver("FX_tapKelosa", *deck);
    co_await CoDrawCardPointToPoint(a_player, deck->WorldPosition(), a_player->m_lead->GetNode()->WorldPosition(),
                                    a_speed);
    // The flight has already cleared m_isCardInFlight, so a side's last card no longer counts as
    // held when it is laid. The false marks a turn-up, as against an open put.
    a_player->m_lead->SetTopCard(*a_player->m_card.m_cardList[a_player->m_drawCount++], a_player->m_type, false);
    a_player->m_state = PlayerState::Idle;
}

Task KVO_Speed::CoPlaceToLeadForce(Player* a_player, float a_speed, Ref<KVO_Speed_Card> a_card) {
    // The heroine's turn-up names no card, so one is picked for her.
    if (!a_card) a_card = AnyPlaceCard(a_player->m_place);
    if (a_card) {
        // Fixed before it moves, so the player cannot drag or tap it on the way.
        a_card->Fix();
        a_card->Lift();
        if (a_player->m_type == PlayerType::Enemy) PlayEffectOver("FX_tapKelosa", *a_card->GetNode());
        co_await a_card->CoFlyTo(a_player->m_lead->GetNode()->WorldPosition(), a_speed);
        // The place still holds the card up to here; OnPutCard, which the lead was given as its
        // callback, empties it.
        a_player->m_lead->SetTopCard(*a_card, a_player->m_type, false);
    }
    a_player->m_state = PlayerState::Idle;
}
