/*
 * Runs the match as nested coroutines: CoMain repeats games until the match is over, and a game
 * deals two cards, alternates the turns and sweeps the table. Button callbacks store the player's
 * choice in m_chooser, which _CoPlayerSelect waits for and CoPlayerSelect then acts on. A duel
 * that both sides have declared comes back to the player once more, to be confirmed or avoided by
 * a change. CoDuel sets m_isNextGame, which ends the turn loop. The order of the steps matters,
 * because the coroutines share the hands, the card index and m_AI across their waits.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "framework/root/KVO_System.h"
#include "framework/util/KVO_Interp.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "tablegames/pokerneo/KVO_IndianPokerNeo.h"
#include "tablegames/pokerneo/KVO_IndianPokerNeo_Card.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UIWinStar.h"
#include "ui/notices/KVO_UIShortInfoWindow.h"
#include "ui/shared/KVO_UICommon.h"

namespace {

using enum KVO_Define_MissionType;

constexpr int kScenarioMatchStart = 70000;
constexpr int kScenarioGameStart = 70001;
constexpr int kScenarioYouChange = 70014;
constexpr int kScenarioDuel = 70030;
constexpr int kScenarioDuelWon = 70040;
constexpr int kScenarioDuelLost = 70041;
constexpr int kScenarioDuelDrawn = 70042;

// Dealt cards move at this order. A discard adds the number of cards dealt so far, so later
// discards get higher orders than earlier ones.
constexpr int kMovingDepth = 2000;
// The speeds are shares of the path per unit of Clock::Delta, so 2 means half a unit of time for
// any distance.
constexpr float kDealSpeed = 2;
constexpr float kDuelSpeed = 3;
/// World units between two discards, so that the pile grows upward.
constexpr float kDiscardStep = 2.0f / 324;
constexpr float kTurnPause = 0.5f;
constexpr float kInfoSeconds = 0.75f;
constexpr float kRevealSeconds = 1;
constexpr float kWinInfoSeconds = 2;
constexpr float kDrawInfoSeconds = 1;
constexpr float kFlingSeconds = 2;
constexpr float kSweepInterval = 0.15f;

}  // namespace

Task KVO_IndianPokerNeo::CoPlayScenario(int a_group) {
    KVO_ScenarioManager* scenario = KVO_System::ScenarioManager();
    scenario->PlayGroup(a_group);
    co_await scenario->CoWaitPlay();
}

Task KVO_IndianPokerNeo::CoMain() {
    co_await CoShowGoal("TXT_UI_SUCCESS_CONDITION_TYPE_2");
    co_await CoPlayScenario(kScenarioMatchStart);
    // Counting from 0 means that the first game brings no reading bonus. Drawn games count as
    // well.
    m_gameCount = 0;
    while (!IsGameOver()) {
        co_await CoPlayGame();
        ++m_gameCount;
        co_await CoNotice("TXT_UI_START_NEXTGAME", kInfoSeconds, "FX_swipeN");
    }
}

Task KVO_IndianPokerNeo::CoPlayGame() {
    m_isNextGame = false;
    for (PlayerInfo& info : m_playerInfo) poker_neo::BeginGame(info);
    // This assignment discards what the turns of the last game added. With a step of 5, the third
    // game starts at 5 * 2 = 10.
    m_AI.m_readingAdd = m_currentParam.m_ReadingUpGame * static_cast<float>(m_gameCount);
    co_await CoPlayScenario(kScenarioGameStart);

    // The deck carries over between games, so it is checked before the shuffle and the deal rather
    // than rebuilt each time.
    if (poker_neo::RefillIfShort(m_deck, You(), Enemy())) Log::Info("The deck is filled again");
    m_deck.Shuffle();
    m_currentCardIndex = 0;
    RepositionCard();
    co_await CoDrawCard(PLAYER::YOU);
    co_await CoDrawCard(PLAYER::ENEMY);
    co_await CoAICardReaction();

    while (!m_isNextGame) {
        co_await CoPlayerSelect();
        co_await Seconds(kTurnPause);
        // The player's turn may have ended in a duel; without this test the heroine would take a
        // turn in a finished game.
        if (m_isNextGame) break;
        co_await CoEnemySelect();
        co_await Seconds(kTurnPause);
    }
    co_await CoEndCard();
}

Task KVO_IndianPokerNeo::CoDrawCard(PLAYER a_player) {
    PlayerInfo& info = Info(a_player);
    // Deal comes first because the art below depends on the new m_cardId.
    poker_neo::Deal(info, m_deck);
    info.m_card = m_cardList.at(m_currentCardIndex);
    m_useCardList.push_back(info.m_card);
    info.m_card->Sprite()->SetOrder(kMovingDepth);
    // A forecast made for the previous card must not carry over to the new one.
    info.m_isForecast = false;

    const bool isYou = a_player == PLAYER::YOU;
    // The player's own card lies face down and the heroine's face up, so the player sees just
    // hers.
    info.m_card->Sprite()->SetArt(isYou ? KVO_TrumpDeck::GetCardBackSpriteName(KVO_TrumpDeck::BackType::Red)
                                        : KVO_TrumpDeck::GetCardSpriteName(info.m_cardId));
    info.m_card->GetNode()->SetActive(true);
    ui::PlayCue("SE_CARD_MEKURU");
    co_await CoMoveCard(info.m_card, m_locStart->WorldPosition(), info.m_targetLocation->WorldPosition(), kDealSpeed);
    info.m_handLabel->SetActive(true);
    // Raised after the move, the index equals the number of cards dealt, which CoChangeCard uses
    // to stack the discards.
    ++m_currentCardIndex;
}

Task KVO_IndianPokerNeo::CoPlayerSelect() {
    // A declared duel stands until the heroine answers it, so the player has no new choice to make
    // and her reading does not grow.
    if (You().m_chooser == CHOOSER::DUEL && !IsDuelBoth()) co_return;
    m_AI.m_readingAdd += m_currentParam.m_AIReadingUpTurn;
    // Must be read before the panel opens, because _CoPlayerSelect resets the player's m_chooser
    // and the double duel would no longer show.
    const bool isInterrupt = IsDuelBoth();
    SetEnableGameRuleButton(true);
    co_await _CoPlayerSelect(isInterrupt);
    SetEnableGameRuleButton(false);

    bool isCancelled = false;
    const poker_neo::TurnEffect effect = poker_neo::ResolvePlayer(You(), Enemy(), isInterrupt, isCancelled);
    const CHOOSER choice = You().m_chooser;
    // In a plain turn the choice is announced, and a change is carried out at once. A duel is
    // merely declared here; the fight does not start from this branch.
    if (!isInterrupt) {
        if (choice == CHOOSER::LOOK) {
            co_await CoNotice("TXT_UI_YOUPASS", kInfoSeconds, "FX_swipeA");
            ChangeCommandName(PLAYER::YOU, CHOOSER::LOOK);
            CountMission(IndianPoker_CommandPass);
        } else if (choice == CHOOSER::DUEL) {
            co_await CoNotice("TXT_UI_YOU_DUEL_INFO", kInfoSeconds, "FX_swipeA");
            ChangeCommandName(PLAYER::YOU, CHOOSER::DUEL);
            CountMission(IndianPoker_CommandDuel);
        } else if (choice == CHOOSER::CHANGE) {
            co_await CoNotice("TXT_UI_YOU_CARD_CHANGE_INFO", kInfoSeconds, "FX_swipeA");
            ChangeCommandName(PLAYER::YOU, CHOOSER::CHANGE);
            CountMission(IndianPoker_CommandChange);
            co_await CoPlayScenario(kScenarioYouChange);
            co_await CoChangeCard(PLAYER::YOU);
        }
        co_return;
    }
    // In the confirming turn the effect from ResolvePlayer decides, not the button alone: either
    // the duel is fought, or the player backs out by changing the card.
    if (effect == poker_neo::TurnEffect::Duel) {
        co_await CoNotice("TXT_UI_DUEL_INFO", kInfoSeconds, "FX_swipeA");
        co_await CoDuel();
    } else if (effect == poker_neo::TurnEffect::Change) {
        co_await CoNotice("TXT_UI_YOU_CARD_CHANGE_INFO", kInfoSeconds, "FX_swipeA");
        ChangeCommandName(PLAYER::YOU, CHOOSER::CHANGE);
        if (isCancelled) ui::PlayCue("SE_INFO_CLOSE");
        // The duel is off, so the heroine's call is replaced as well.
        ChangeCommandName(PLAYER::ENEMY, CHOOSER::NONE);
        co_await CoChangeCard(PLAYER::YOU);
    }
}

Task KVO_IndianPokerNeo::_CoPlayerSelect(bool a_isInterrupt) {
    m_changeButton->SetTextKey(a_isInterrupt ? "TXT_UI_CARD_CHANGE_EXPECTED" : "TXT_UI_CARD_CHANGE");
    m_duelButton->SetTextKey(a_isInterrupt ? "TXT_UI_CARD_DUEL_TRULY" : "TXT_UI_CARD_DUEL");
    // The panel is worked out from the hands before the player's m_chooser is cleared below.
    const poker_neo::Panel panel = poker_neo::OpenPanel(You(), Enemy());
    m_lookButton->GetNode()->SetActive(panel.m_isLookShown);
    m_changeButton->SetButtonEnabled(panel.m_isChangeEnabled);
    m_lookButton->SetButtonEnabled(panel.m_isLookEnabled);
    m_selectAnimator->SetBool(ui::kIsOpen, true);
    // Has to be cleared before the wait: with an old choice left in place, Choose would refuse
    // every click and the wait would end at once.
    You().m_chooser = CHOOSER::NONE;
    m_isSelecting = true;
    co_await WaitUntil([&] { return You().m_chooser != CHOOSER::NONE; });
    m_isSelecting = false;
}

Task KVO_IndianPokerNeo::OnChangeButton() {
    Choose(CHOOSER::CHANGE);
    // There is nothing to await; _CoPlayerSelect notices the stored choice through its own wait.
    return {};
}

Task KVO_IndianPokerNeo::OnDuelButton() {
    Choose(CHOOSER::DUEL);
    return {};
}

Task KVO_IndianPokerNeo::OnLookButton() {
    Choose(CHOOSER::LOOK);
    return {};
}

// The panel slides away after a choice, and the buttons it still shows on the way count for nothing.
void KVO_IndianPokerNeo::Choose(CHOOSER a_chooser) {
    // m_isSelecting stays true until the waiting coroutine resumes, so the second test is what
    // stops a quick second click from replacing the first choice.
    if (!m_isSelecting || You().m_chooser != CHOOSER::NONE) return;
    You().m_chooser = a_chooser;
    if (a_chooser == CHOOSER::LOOK) You().m_isLastPass = true;
    m_selectAnimator->SetBool(ui::kIsOpen, false);
}

// Moves the old card to the discard pile, deals a new one and lets the heroine react. Everything
// that concerns the old card must happen before CoDrawCard, which overwrites the hand's card, id
// and number.
Task KVO_IndianPokerNeo::CoChangeCard(PLAYER a_player) {
    PlayerInfo& info = Info(a_player);
    ++info.m_changeCount;
    info.m_handLabel->SetActive(false);
    ui::PlayCue("SE_CARD_MEKURU");
    // A copy of the reference keeps hold of the old object when the hand gets its new one.
    const Ref<KVO_IndianPokerNeo_Card> discard = info.m_card;
    discard->Sprite()->SetOrder(kMovingDepth + m_currentCardIndex);
    // The pile's height follows the cards dealt: after the first two deals, the first discard lies
    // 2 * 2 / 324, about 0.012 units, above the base.
    const Vec3 pile = m_locDrop->WorldPosition() + Vec3(0, static_cast<float>(m_currentCardIndex) * kDiscardStep, 0);
    co_await CoMoveCard(discard, info.m_targetLocation->WorldPosition(), pile, kDealSpeed);
    m_trashHandLabel->SetActive(true);
    // The discard is turned face up, so a card that the player could not see is revealed on
    // leaving the hand.
    discard->Flip(KVO_TrumpDeck::GetCardSpriteName(info.m_cardId));
    if (a_player == PLAYER::YOU) CountExchangeMissions(info.m_cardNumber);

    co_await CoDrawCard(a_player);
    info.m_handLabel->SetActive(true);
    ChangeCommandName(a_player, CHOOSER::NONE);
    if (a_player == PLAYER::ENEMY) {
        // Her reading built up around the card she has just given away, so the bonus starts again
        // from nothing.
        m_AI.m_readingAdd = 0;
        co_await CoAIMyChangeReaction();
    } else {
        co_await CoAICardReaction();
        co_await CoAIChangeReaction();
    }
}

void KVO_IndianPokerNeo::CountExchangeMissions(int a_cardNumber) const {
    // The ace counts for its own mission and leaves early. The ranges below overlap on purpose: a
    // 2 counts for all four of them, a 4 for Exchange5 and Exchange7.
    if (a_cardNumber == KVO_TrumpDeck::kAce) return CountMission(IndianPoker_ExchangeA);
    if (a_cardNumber == 2) CountMission(IndianPoker_Exchange2);
    if (a_cardNumber >= 2 && a_cardNumber <= 3) CountMission(IndianPoker_Exchange3);
    if (a_cardNumber >= 2 && a_cardNumber <= 5) CountMission(IndianPoker_Exchange5);
    if (a_cardNumber >= 2 && a_cardNumber <= 7) CountMission(IndianPoker_Exchange7);
}

Task KVO_IndianPokerNeo::CoDuel() {
    co_await CoPlayScenario(kScenarioDuel);
    ChangeCommandName(PLAYER::YOU, CHOOSER::NONE);
    ChangeCommandName(PLAYER::ENEMY, CHOOSER::NONE);
    ui::PlayCue("SE_CARD_MEKURU");
    You().m_handLabel->SetActive(false);
    Enemy().m_handLabel->SetActive(false);

    const Vec3 yourStart = You().m_targetLocation->WorldPosition();
    const Vec3 herStart = Enemy().m_targetLocation->WorldPosition();
    const Vec3 yourEnd = m_locPlayerBattle->WorldPosition();
    const Vec3 herEnd = m_locEnemyBattle->WorldPosition();
    // One loop moves both cards so that they arrive together; awaiting CoMoveCard for one and then
    // the other would move them in turn.
    for (float t = 0; t < 1;) {
        t = std::min(t + kDuelSpeed * Clock::Delta(), 1.0f);
        const float eased = KVO_Interp::EaseInOut(t);
        You().m_card->GetNode()->SetWorldPosition(Lerp(yourStart, yourEnd, eased));
        Enemy().m_card->GetNode()->SetWorldPosition(Lerp(herStart, herEnd, eased));
        co_await NextFrame();
    }
    // The heroine's card already shows its face, so one flip is enough.
    You().m_card->Flip(KVO_TrumpDeck::GetCardSpriteName(You().m_cardId));
    co_await Seconds(kRevealSeconds);
    // Depends on the player's card alone and is counted whether the duel is won, lost or drawn.
    CountDuelMissions(You().m_cardNumber);

    const poker_neo::DuelResult result = poker_neo::Duel(You(), Enemy());
    using poker_neo::DuelResult;
    co_await CoPlayScenario(result == DuelResult::Won    ? kScenarioDuelWon
                            : result == DuelResult::Lost ? kScenarioDuelLost
                                                         : kScenarioDuelDrawn);
    // A draw lights no star, yet it ends the game like any other result.
    if (result == DuelResult::Draw) {
        co_await CoNotice("TXT_UI_DRAW", kDrawInfoSeconds, "FX_swipeN");
        co_await Seconds(kTurnPause);
    } else {
        co_await CoScoreDuel(result == DuelResult::Won ? PLAYER::YOU : PLAYER::ENEMY);
    }

    if (poker_neo::HasWonMatch(You()) || poker_neo::HasWonMatch(Enemy())) {
        const bool isSuccess = poker_neo::HasWonMatch(You());
        Gameover();
        co_await Seconds(1);
        // Counted once per match, won or lost; the success mission below needs a win.
        CountMission(IndianPoker_GameCount);
        if (isSuccess) CountMission(Total_SuccessCount);
        // The flow holds the table from now on; the cards are still swept away beneath it.
        StartTask(CoFinish(isSuccess));
    }
    // Set even when the match is over, so that CoPlayGame leaves its turn loop and sweeps the
    // cards.
    m_isNextGame = true;
}

void KVO_IndianPokerNeo::CountDuelMissions(int a_cardNumber) const {
    if (a_cardNumber == 2) CountMission(IndianPoker_Duel2);
    if (a_cardNumber == KVO_TrumpDeck::kAce) CountMission(IndianPoker_DuelA);
    if (a_cardNumber >= KVO_TrumpDeck::kJack && a_cardNumber <= KVO_TrumpDeck::kKing) CountMission(IndianPoker_DuelJQK);
}

Task KVO_IndianPokerNeo::CoScoreDuel(PLAYER a_winner) {
    const bool isYou = a_winner == PLAYER::YOU;
    KVO_UIShortInfoWindow* info = KVO_System::UICommon()->ShortInfoWindow();
    // The window is opened without waiting, so its time runs while the losing card flies off; the
    // rest is awaited below.
    info->Open(ui::TextOf(isYou ? "TXT_UI_YOUWIN" : "TXT_UI_YOULOSE"), kWinInfoSeconds,
               isYou ? "FX_swipeA" : "FX_swipeKelosa");
    PlayerInfo& winner = Info(a_winner);
    PlayerInfo& loser = Info(isYou ? PLAYER::ENEMY : PLAYER::YOU);
    const Ref<KVO_IndianPokerNeo_Card> flung = loser.m_card;
    co_await flung->CoLose(kFlingSeconds);
    // The flung card has left the table, so it is taken off the list that CoEndCard sweeps.
    std::erase(m_useCardList, flung);
    (isYou ? m_playerWinStar : m_enemyWinStar)->Win(winner.m_winCount - 1);
    if (isYou) CountMission(IndianPoker_Win);
    co_await info->CoWaitTimeCount();
    co_await Seconds(kTurnPause);
}

Task KVO_IndianPokerNeo::CoEndCard() {
    // A reversed copy, so the card dealt last leaves first.
    std::vector<Ref<KVO_IndianPokerNeo_Card>> cards(m_useCardList.rbegin(), m_useCardList.rend());
    for (const auto& card : cards) {
        card->End(m_locEnd->WorldPosition());
        // The cards set off one after another: with four of them, the last starts 0.45 seconds
        // after the first.
        co_await Seconds(kSweepInterval);
    }
    for (const auto& card : cards) {
        // Waiting for all of them matters because the next game's RepositionCard would otherwise
        // pull back cards that are still moving.
        co_await WaitUntil([&] { return !card->IsMovingEnd(); });
    }
    m_trashHandLabel->SetActive(false);
}
