// How the heroine plays Speed, and how she nudges an idle player.

#include "tablegames/speed/KVO_Speed.h"
#include "ui/Shortcuts.h"

using speed_rules::kPlaceCount;
using Mission = KVO_Define_MissionType;

namespace {

// A timer of 0, the starting value, has come from the outset.
bool HasCome(float a_time) {
    return a_time <= Clock::SceneTime();
}

float After(float a_seconds) {
    return Clock::SceneTime() + a_seconds;
}

}  // namespace

// Makes at most one move a call, a put before a draw, and CoMain calls it again after checking for
// a break. A put returns early; otherwise the closing NextFrame keeps that loop from spinning
// within one frame.
Task KVO_Speed::CoThinkAI() {
    for (const Ref<KVO_Speed_Lead>& lead : m_leadList) {
        if (!HasCome(m_AIParam.m_leadRecognitionTime[lead->Index()])) continue;
        for (int place = 0; place < kPlaceCount; ++place) {
            const Ref<KVO_Speed_Card> card = Heroine().m_place.m_cardList[place];
            if (!card || !HasCome(m_AIParam.m_cardRecognitionTime[place]) || !lead->IsPutableCard(*card)) continue;
            co_await CoPlaceToLeadAI(card, lead);
            co_return;
        }
    }
    if (HasCome(m_AIParam.m_emptyRecognitionTime) && CanDraw(Heroine())) {
        SetAction(PlayerType::Enemy, PlayerState::DrawToPlace);
        PlayEffectOver("FX_tapKelosa", *Heroine().m_card.m_deck->GetNode());
        co_await WaitUntil([&] { return Heroine().m_state == PlayerState::Idle; });
    }
    if (!IsGameOver() && IsBreak(Heroine())) WatchPlayer();
    co_await NextFrame();
}

Task KVO_Speed::CoPlaceToLeadAI(Ref<KVO_Speed_Card> a_card, Ref<KVO_Speed_Lead> a_lead) {
    co_await CoCheckStartBoostMode();
    // Her cool-down may have been waited out just above, and the match may have ended in that
    // time.
    if (IsGameOver()) co_return;
    ui::PlayCue("SE_CARD_MEKURU");
    if (!m_AIParam.m_pace.IsBoosting()) Say(m_scenario_PutEnemy);
    a_card->Lift();
    PlayEffectOver("FX_tapKelosa", *a_card->GetNode());
    co_await a_card->CoFlyTo(a_lead->GetNode()->WorldPosition(), m_AIParam.m_pace.MoveRate());
    // The player may have put on the pile meanwhile, so it judges her card again.
    a_card->PutCard(a_lead, PlayerType::Enemy, true);
}

Task KVO_Speed::CoCheckStartBoostMode() {
    SpeedPace& pace = m_AIParam.m_pace;
    if (!pace.CountPlay()) co_return;
    if (pace.Mode() == BoostMode::Tired) {
        if (m_currentParam.m_boostEndScenario != 0) Say(m_currentParam.m_boostEndScenario);
        // The wait holds back the put that she was about to make, as CoPlaceToLeadAI awaits this
        // method.
        co_await Seconds(m_currentParam.m_boostCoolTime);
        pace.Recover();
    } else if (m_currentParam.m_boostBeginScenario != 0) {
        // A row whose begin scenario is 0 skips both the line and the mission count.
        Say(m_currentParam.m_boostBeginScenario);
        CountMission(Mission::Speed_UsedBoostCount);
    }
}

void KVO_Speed::NoticePut(const KVO_Speed_Lead& a_lead, PlayerType a_player, bool a_isOpen) {
    const bool isHers = a_player == PlayerType::Enemy;
    // Restarts the timer of this pile only: at scene time 12 with a delay of 0.5, she reacts to it
    // from 12.5, while the other pile keeps its own time.
    m_AIParam.m_leadRecognitionTime[a_lead.Index()] = After(m_AIParam.m_pace.LeadRecognitionTime(isHers && a_isOpen));
    if (isHers) {
        m_AIParam.m_emptyRecognitionTime = After(m_AIParam.m_pace.DrawCoolTime());
        m_AIParam.m_enemyActionWait = After(m_time_EnemyIdlingTime);
    }
    m_AIParam.m_playerActionWait = After(m_time_PlayerIdlingTime);
    if (m_AIParam.m_isPlayerIdling) EndPlayerIdling();
    // A draw ends the idle mark but leaves the arrows, and any put may make them point at nothing.
    SetEnableArrow(false);
}

bool KVO_Speed::IsBreak(const Player& a_player) {
    const auto fits = [&](const KVO_Speed_Card* a_card) { return a_card && a_player.m_lead->IsPutableCard(*a_card); };
    return !CanDraw(a_player) && std::ranges::none_of(a_player.m_place.m_cardList, fits);
}

// With the default waits of 4 and 5 seconds, a put of hers at 10 leads to her remark at 14 and the
// hint at 15, if nobody puts in between and she is stuck.
void KVO_Speed::WatchPlayer() {
    if (m_AIParam.m_isPlayerIdling) return;
    const bool isTalkative = !m_AIParam.m_pace.IsBoosting();
    if (HasCome(m_AIParam.m_playerActionWait)) {
        // With no card to point at, the idle mark and the timer stay as they are, so the next call
        // tries again.
        if (!SetEnableArrow(true)) return;
        m_AIParam.m_isPlayerIdling = true;
        if (isTalkative) Say(m_scenario_PlayerIdling);
        m_AIParam.m_playerActionWait = After(m_time_PlayerIdlingTime);
    } else if (HasCome(m_AIParam.m_enemyActionWait)) {
        if (isTalkative) {
            CountMission(Mission::Speed_MyTurnCount);
            Say(m_scenario_EnemyStop);
        }
        m_AIParam.m_enemyActionWait = After(m_time_EnemyIdlingTime);
    }
}

void KVO_Speed::EndPlayerIdling() {
    Say(m_scenario_ContinueGame);
    m_AIParam.m_isPlayerIdling = false;
    m_AIParam.m_enemyActionWait = After(m_time_EnemyIdlingTime);
}

bool KVO_Speed::SetEnableArrow(bool a_enabled) {
    // Switching off is unconditional; switching on needs a possible draw. The result counts cards
    // alone, so it can be false with the deck arrow lit.
    if (!a_enabled || CanDraw(You())) m_deckArrowAnimator->SetActive(a_enabled);
    bool isAnyShown = false;
    for (int place = 0; place < kPlaceCount; ++place) {
        const bool isShown = a_enabled && FindLeadFor(You().m_place.m_cardList[place]);
        m_cardArrowAnimator[place]->SetActive(isShown);
        isAnyShown = isAnyShown || isShown;
    }
    return isAnyShown;
}
