/*
 * Plays the chip poker match on screen by running the inherited rules step by step and waiting for
 * lines, animations and taps between them. OnPostSetup starts CoMain, whose CoGame loop charges
 * the fee, deals, alternates the turns, settles and offers the fee raise until a side cannot pay.
 * Button handlers and the loop meet in shared state: a handler carries out an action, and the loop
 * waits for m_actionState or m_judgeIssue to change. The labels are refreshed from the rules'
 * values every frame, so no step has to update them.
 */
#include "tablegames/chips/KVO_IndianPoker.h"

#include <fmt/ranges.h>

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/root/KVO_System.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/notices/KVO_UIMessageWindow.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

namespace {

using Rules = ChipsPokerRules;
using enum Rules::UserType;
using enum Rules::UserAction;
using enum Rules::JudgeIssue;

constexpr std::string_view kSelectVisible = "SelectVisible";
constexpr std::string_view kBetSelectVisible = "BetSelectVisible";
constexpr std::string_view kAnimType = "AnimType";
constexpr std::string_view kReveal = "Reveal";
constexpr int kAnimShuffle = 1;
constexpr int kAnimDeal = 2;
constexpr int kAnimEnd = 3;
constexpr std::string_view kHiddenCard = "z01";
// WithNumber replaces this placeholder, so each text that shows an amount must contain it exactly.
constexpr std::string_view kNumber = "[NUM]";

/// The fixed texts of each action, after "あなたは" or "相手は".
std::string_view ActionText(Rules::UserAction a_action) {
    switch (a_action) {
        case BET: return "賭けチップを[NUM]にしました";
        case CALL: return "勝負を宣言しました";
        case RAISE: return "チップを上乗せして[NUM]にしました";
        case DROP: return "勝負を降りました";
        case FORCE_RAISE: return "参加費を上げました";
        case NEXT_GAME: return "参加費を上げませんでした";
        default: return "";
    }
}

float ActionSeconds(Rules::UserAction a_action) {
    constexpr float kBetSeconds = 1.5f;
    constexpr float kFeeSeconds = 1;
    // The fee choices stay on screen for 1 second, and the betting actions for 1.5.
    return a_action == FORCE_RAISE || a_action == NEXT_GAME ? kFeeSeconds : kBetSeconds;
}

}  // namespace

void KVO_IndianPoker::Describe(Fields<KVO_IndianPoker>& a_fields) {
    a_fields.Inherit<TableGame>();
    a_fields.Add("m_uiMessageWindow", &KVO_IndianPoker::m_uiMessageWindow).Required();
    a_fields.Add("m_uiButtonDecide", &KVO_IndianPoker::m_uiButtonDecide).Required();
    a_fields.Add("m_uiButtonCancel", &KVO_IndianPoker::m_uiButtonCancel).Required();
    a_fields.Add("m_uiButtonBetUp", &KVO_IndianPoker::m_uiButtonBetUp).Required();
    a_fields.Add("m_uiButtonBetDown", &KVO_IndianPoker::m_uiButtonBetDown).Required();
    a_fields.Add("m_uiButtonBackScreen", &KVO_IndianPoker::m_uiButtonBackScreen);
    a_fields.Add("m_uiLabelPlayerChipCount", &KVO_IndianPoker::m_uiLabelPlayerChipCount).Required();
    a_fields.Add("m_uiLabelPlayerBetCount", &KVO_IndianPoker::m_uiLabelPlayerBetCount).Required();
    a_fields.Add("m_uiLabelEnemyChipCount", &KVO_IndianPoker::m_uiLabelEnemyChipCount).Required();
    a_fields.Add("m_uiLabelEnemyBetCount", &KVO_IndianPoker::m_uiLabelEnemyBetCount).Required();
    a_fields.Add("m_uiLabelTotalBetCount", &KVO_IndianPoker::m_uiLabelTotalBetCount).Required();
    a_fields.Add("m_uiSpritePlayerCard", &KVO_IndianPoker::m_uiSpritePlayerCard).Required();
    a_fields.Add("m_uiSpriteEnemyCard", &KVO_IndianPoker::m_uiSpriteEnemyCard).Required();
    a_fields.Add("m_uiAnimator", &KVO_IndianPoker::m_uiAnimator).Required();
    a_fields.Add("m_cardAnimator", &KVO_IndianPoker::m_cardAnimator).Required();
    a_fields.Add("m_lineReactionList", &KVO_IndianPoker::m_lineReactionList);
    a_fields.Add("m_aiParam", &KVO_IndianPoker::m_aiParam);
}

void KVO_IndianPoker::LineReaction::Describe(Fields<LineReaction>& a_fields) {
    a_fields.Add("m_text", &LineReaction::m_text);
    a_fields.Add("m_motion", &LineReaction::m_motion);
    a_fields.Add("m_emotion", &LineReaction::m_emotion);
    a_fields.Add("m_eye", &LineReaction::m_eye);
    a_fields.Add("m_mayu", &LineReaction::m_mayu);
    a_fields.Add("m_mouth", &LineReaction::m_mouth);
}

void KVO_IndianPoker::OnStart() {
    m_character = KVO_System::CharaManager()->GetChara();
    m_uiMessageWindow->SetChara(m_character);
    m_uiButtonDecide->SetClickCallback([this] { return OnButtonDecide(); });
    m_uiButtonCancel->SetClickCallback([this] { return OnButtonCancel(); });
    m_uiButtonBetUp->SetClickCallback([this] { return OnButtonBetUp(); });
    m_uiButtonBetDown->SetClickCallback([this] { return OnButtonBetDown(); });
    if (m_uiButtonBackScreen) m_uiButtonBackScreen->SetClickCallback([this] { return OnButtonBackScreen(); });
    // Closes the panel before the match begins, so that a tap cannot trigger an action that has
    // not been chosen yet.
    SetSelectVisible(false, false);
    Init();
}

KVO_UIButton* KVO_IndianPoker::DecideButton() const {
    return m_uiButtonDecide;
}

KVO_UIButton* KVO_IndianPoker::CancelButton() const {
    return m_uiButtonCancel;
}

KVO_UIButton* KVO_IndianPoker::BetUpButton() const {
    return m_uiButtonBetUp;
}

KVO_UIButton* KVO_IndianPoker::BetDownButton() const {
    return m_uiButtonBetDown;
}

void KVO_IndianPoker::Init() {
    // The qualified name is needed because this class has an Init of its own, and an unqualified
    // call would recurse without end.
    ChipsPokerRules::Init();
    m_lostChips = 0;
    m_isMatchOver = false;
}

void KVO_IndianPoker::OnUpdate() {
    // Before the setup is complete the labels keep what they have.
    if (IsSetup()) UpdateUI();
}

Task KVO_IndianPoker::OnPreSetup() {
    co_await TableGame::OnPreSetup();
    // A scene left in the middle of a flow may have left the input blocked.
    KVO_System::UICommon()->CollisionBlock()->SetActive(false);
    KVO_System::UICommon()->TopInfoWindow()->Reset();
}

Task KVO_IndianPoker::OnPostSetup() {
    co_await TableGame::OnPostSetup();
    // The match is started and not awaited, so the setup can finish while the match goes on.
    StartTask(CoMain());
}

Task KVO_IndianPoker::CoEnd() {
    co_await TableGame::CoEnd();
    // The line and her figure belong to every scene.
    KVO_System::UICommon()->TopInfoWindow()->Reset();
    React("");
}

void KVO_IndianPoker::UpdateUI() {
    ShowCount(m_uiLabelPlayerChipCount, User(PLAYER).m_chipCount);
    // Shows the amount that the player is setting up, which may still differ from his real bet.
    // The total below uses the real bets, so it moves only when he decides.
    ShowCount(m_uiLabelPlayerBetCount, m_playerTmpBetCount);
    ShowCount(m_uiLabelEnemyChipCount, User(ENEMY).m_chipCount);
    ShowCount(m_uiLabelEnemyBetCount, User(ENEMY).m_betCount);
    ShowCount(m_uiLabelTotalBetCount, User(PLAYER).m_betCount + User(ENEMY).m_betCount);
}

/// A count that changes makes the animator of its group, if it has one, jump.
void KVO_IndianPoker::ShowCount(Label* a_label, int a_count) {
    const std::string text = std::to_string(a_count);
    // Runs every frame, so without this test the jump would be triggered again and again for an
    // unchanged count.
    if (a_label->Text() == text) return;
    a_label->SetText(text);
    if (engine::Animator* animator = a_label->GetNode()->Parent()->Get<engine::Animator>())
        animator->SetTrigger("Bump");
}

void KVO_IndianPoker::DebugLog(const std::string& a_text) const {
    Log::Info("{}", a_text);
}

Task KVO_IndianPoker::CoMain() {
    DebugLog("メイン処理の開始");
    DebugLog("ゲーム開始");
    // Returns only when the match is over, since the loop inside has no other exit.
    co_await CoGame();
    DebugLog("ゲーム終了");
    DebugLog("アンロード開始");
    co_await CoUnload();
    DebugLog("アンロード終了");
}

Task KVO_IndianPoker::CoUnload() {
    co_await NextFrame();
}

Task KVO_IndianPoker::CoGame() {
    // These values belong to a whole match and Init does not reset the fee or the result, so they
    // are set here before the first game.
    m_gameCount = 1;
    m_forceBetCount = 1;
    m_judgeIssue = NOTYET;
    // The range excludes 2, so the cast gets 0 or 1, PLAYER or ENEMY. That side acts first in the
    // first game.
    m_parentUserIndex = static_cast<UserType>(Random::Range(0, 2));
    DebugLog(fmt::format("親が{}に決まりました", NameOf(m_parentUserIndex)));

    for (;;) {
        // The fee is charged before the check on purpose: a hand that it pushes below zero is the
        // sign that the match is over, and no cards are dealt.
        co_await CoStartGame();
        if (!IsEnableContinueGame()) {
            co_await CoResult();
            co_return;
        }
        // The deck carries over from game to game, so the chances shift as cards go. A fresh deck
        // of 52 lasts for 26 games, and an empty one at the start is filled here too.
        if (IsEmptyDeck()) co_await CoShuffle();
        co_await CoDeal();

        for (;;) {
            // Taken before the action, because m_turnIndex changes at the end of each pass.
            const bool isHerTurn = m_turnIndex == ENEMY;
            const std::string turnText = isHerTurn ? "相手の番です" : "あなたの番です";
            if (isHerTurn) {
                co_await CoAIMyTurn();
            } else {
                co_await CoAIYourTurn();
            }
            co_await Seconds(1);
            co_await m_uiMessageWindow->CoClose();
            co_await CoTopLine(turnText);
            // Returns once the side's action is complete, so the turn can be handed over right
            // after it.
            co_await CoUserAction(m_turnIndex);
            co_await CoCloseTopLine();
            m_turnIndex = Other(m_turnIndex);
            // Must be counted before the test below, which expects the number of finished turns:
            // after a bet and a call it reads 2 and the betting ends.
            ++m_turnCount;
            if (IsUserActionFinished()) break;
        }

        // Until now the player's own card showed its back. Its face is set just before the reveal
        // animation so that the turn uncovers the right card.
        m_uiSpritePlayerCard->SetArt(GetCardSpriteName(User(PLAYER).m_cardMarkType, User(PLAYER).m_cardNumber));
        m_cardAnimator->SetTrigger(kReveal);
        ui::PlayCue("SE_CARD_MEKURU");
        co_await CoJudgeIssue();
        m_cardAnimator->SetInt(kAnimType, kAnimEnd);
        // Waits for the cards to be cleared away before the next game charges its fee.
        co_await ui::CoWaitAnimation(m_cardAnimator);
        ++m_gameCount;
    }
}

Task KVO_IndianPoker::CoStartGame() {
    // Has to come before the two JOIN actions, which overwrite the bets and count on them being 0.
    StartGame();
    DebugLog(fmt::format("{}戦目", m_gameCount));
    DebugLog(fmt::format("強制掛け金 : {}", m_forceBetCount));
    co_await CoTopLine(WithNumber("[NUM]戦目", m_gameCount));
    co_await Seconds(1);
    co_await CoTopLine(WithNumber("お互いに参加料[NUM]を支払います", m_forceBetCount));
    co_await Seconds(0.5f);
    // A JOIN shows no line of its own, so the text above speaks for both sides, and one sound
    // after both covers the two payments.
    co_await CoExecUserAction(PLAYER, JOIN, m_forceBetCount);
    co_await CoExecUserAction(ENEMY, JOIN, m_forceBetCount);
    ui::PlayCue("SE_CHIP_BET");
    co_await Seconds(0.5f);
    co_await CoCloseTopLine();
}

Task KVO_IndianPoker::CoShuffle() {
    co_await CoTopLine("カードをシャッフルします");
    DebugLog("デッキをシャッフルします");
    ShuffleDeck();
    m_cardAnimator->SetInt(kAnimType, kAnimShuffle);
    co_await ui::CoWaitAnimation(m_cardAnimator);
}

void KVO_IndianPoker::ShuffleDeck() {
    // Hides the method of the rules and adds the log, so a shuffle started from this class is
    // always recorded.
    ChipsPokerRules::ShuffleDeck();
    // The order of the cards, top first, on one line.
    DebugLog(fmt::format("{}", fmt::join(m_deck, " ")));
}

Task KVO_IndianPoker::CoDeal() {
    // Cards and chances are fixed here in one go; the rest of the method only presents them.
    Deal();
    DebugLog(fmt::format("PLAYER : {}", User(PLAYER).m_chipCount));
    DebugLog(fmt::format("ENEMY : {}", User(ENEMY).m_chipCount));
    for (const UserType side : {PLAYER, ENEMY}) {
        const UserData& user = User(side);
        DebugLog(
            fmt::format("{}は{}{}のカードを引いた", NameOf(side), MarkNameOf(user.m_cardMarkType), user.m_cardNumber));
    }
    // In Indian poker a player sees the opponent's card but not his own, hence a back for him and
    // a face for her.
    m_uiSpritePlayerCard->SetArt(kHiddenCard);
    m_uiSpriteEnemyCard->SetArt(GetCardSpriteName(User(ENEMY).m_cardMarkType, User(ENEMY).m_cardNumber));
    m_cardAnimator->SetInt(kAnimType, kAnimDeal);
    co_await ui::CoWaitAnimation(m_cardAnimator);

    DebugLog(fmt::format("PLAYERは{}の確率で勝てると予測した", User(PLAYER).m_predictJudgeCard));
    DebugLog(fmt::format("ENEMYは{}の確率で勝てると予測した", User(ENEMY).m_predictJudgeCard));
    // She reacts to her own chance, which was worked out from the player's card, so her behaviour
    // can hint at what he holds.
    co_await CoAIPredictJudgeCard(User(ENEMY).m_predictJudgeCard);
    co_await Seconds(1);
}

Task KVO_IndianPoker::CoUserAction(UserType a_side) {
    if (a_side == PLAYER) {
        // Must be set before the panel opens, as the decide button's action depends on it. If she
        // has bet 5, it starts at 5 and the button offers a call.
        m_playerTmpBetCount = GetBetMin();
        PlayUIActionSelectIn();
    }
    DebugLog(fmt::format("{}の番です", NameOf(a_side)));
    // Nothing is awaited between opening the panel and this line, so a tap cannot report Finished
    // first and then be overwritten.
    User(a_side).m_actionState = UserActionState::Command;
    if (a_side == ENEMY) co_await CoAIAction();
    // The player's turn ends through his button handler, where CoExecUserAction sets Finished.
    // Without this wait the loop would pass his turn at once.
    co_await WaitUntil([&] { return User(a_side).m_actionState == UserActionState::Finished; });
}

Task KVO_IndianPoker::CoExecUserAction(UserType a_side, UserAction a_action, int a_param) {
    switch (a_action) {
        case JOIN: DebugLog(fmt::format("{}は参加料{}をBET", NameOf(a_side), a_param)); break;
        case BET: DebugLog(fmt::format("{}は{}をBET", NameOf(a_side), a_param)); break;
        case CALL: DebugLog(fmt::format("{}はCALLを宣言", NameOf(a_side))); break;
        case RAISE: DebugLog(fmt::format("{}は{}をRAISE", NameOf(a_side), a_param)); break;
        default: break;
    }
    // Applying a fee action clears m_judgeIssue, which ends the wait in CoForceBetRight. It is
    // therefore held back until its line has been shown, while chips and bets move before their
    // line.
    const bool isFeeAction = a_action == FORCE_RAISE || a_action == NEXT_GAME;
    if (!isFeeAction) ApplyAction(a_side, a_action, a_param);
    if (a_action != JOIN) {
        if (a_action == BET || a_action == CALL || a_action == RAISE) ui::PlayCue("SE_CHIP_BET");
        // Speaker and action are joined into one key before the text is fetched, so a change to
        // either part changes the key.
        const std::string key = Speaker(a_side) + std::string(ActionText(a_action));
        // A text without the placeholder, such as that of a call or a drop, simply ignores the
        // amount.
        co_await CoTopLine(WithNumber(key, a_param));
        co_await Seconds(ActionSeconds(a_action));
    }
    if (isFeeAction) ApplyAction(a_side, a_action, a_param);
    co_await CoAIUserExecReaction(a_side, a_action);
    // A JOIN is no turn, so it leaves the state at Idle, as StartGame set it.
    if (a_action != JOIN) User(a_side).m_actionState = UserActionState::Finished;
    User(a_side).m_action = a_action;
    co_await NextFrame();
}

Task KVO_IndianPoker::CoJudgeIssue() {
    // Taken before the payout to find chips lost to rounding. From 100 chips with a pot of 5, a
    // draw pays 2 and 2, so the total then reads 104 and 100 + 5 - 104 = 1 is lost; a win gives
    // 105 and loses none.
    const int lostBefore = TotalChips();
    // The hands change here, so the chip labels jump while the first result line is still opening.
    const Settlement settlement = Settle();
    const int pot = settlement.m_pot;
    switch (settlement.m_issue) {
        case WIN_PLAYER:
        case DROP_ENEMY:
            co_await CoTopLine("あなたの勝ちです");
            ui::PlayCue("SE_CHIP_WIN");
            co_await Seconds(1);
            co_await CoTopLine(WithNumber("あなたは[NUM]チップを得ました", pot));
            DebugLog("PLAYERの勝ち");
            break;
        case WIN_ENEMY:
        case DROP_PLAYER:
            co_await CoTopLine("あなたの負けです");
            ui::PlayCue("SE_CARD_CANCEL");
            co_await Seconds(1);
            co_await CoTopLine(WithNumber("相手は[NUM]チップを得ました", pot));
            DebugLog("PLAYERの負け");
            break;
        // Only a draw arrives here, because Settle replaces an open result by comparing the cards.
        default:
            co_await CoTopLine("引き分けです");
            co_await Seconds(1);
            co_await CoTopLine("賭けたチップが戻ります");
            DebugLog("引き分け");
            break;
    }
    // What the pot still shows is in the winner's hand already; only an odd chip of a draw is gone.
    m_lostChips += lostBefore + pot - TotalChips();
    co_await CoAIJudgeIssue(settlement.m_issue);
    co_await Seconds(1.5f);
    // Has to run before ClearGame, which erases the result that grants the right to raise.
    co_await CoForceBetRight();

    ClearGame();
    co_await m_uiMessageWindow->CoClose();
    co_await CoCloseTopLine();
}

Task KVO_IndianPoker::CoForceBetRight() {
    if (IsPlayerRightToRaise()) {
        co_await CoTopLine("あなたは参加料を上げる権利を得ました");
        DebugLog("PLAYERは強制参加額を上げる権利を得ました");
        // The panel offers only the two choices, and both reset m_judgeIssue, so either one ends
        // the wait below.
        PlayerUIActionSelectIn(FORCE_RAISE, NEXT_GAME);
        co_await WaitUntil([&] { return m_judgeIssue == NOTYET; });
    } else if (IsEnemyRightToRaise()) {
        co_await CoTopLine("相手は参加料を上げる権利を得ました");
        DebugLog("ENEMYは強制参加額を上げる権利を得ました");
        co_await Seconds(1.5f);
        // Her choice is awaited directly, since no tap has to arrive from outside.
        co_await CoAIForceBetRaise();
    }
}

Task KVO_IndianPoker::CoResult() {
    co_await CoTopLine("ゲーム終了");
    co_await Seconds(1.5f);
    // Set before the header opens, so the match already counts as over when a new one is offered.
    m_isMatchOver = true;
    OfferWayOn();
}

/// The match has no result flow of its own, so the header offers a new match and the way home.
void KVO_IndianPoker::OfferWayOn() {
    KVO_UIHeader* header = KVO_System::UICommon()->Header();
    // The menu button gives way to the two buttons for leaving and restarting, and the header
    // opens last, with its buttons already settled.
    header->UIGameMenuButton()->SetActive(false);
    header->UIGiveupButton()->SetActive(true);
    header->UIRestartButton()->SetActive(true);
    header->Open();
}

Task KVO_IndianPoker::CoTopLine(std::string a_text) {
    // Passes on the window's own task, so awaiting this method waits for the line to open.
    return KVO_System::UICommon()->TopInfoWindow()->CoOpen(std::move(a_text));
}

Task KVO_IndianPoker::CoCloseTopLine() {
    return KVO_System::UICommon()->TopInfoWindow()->CoClose();
}

std::string KVO_IndianPoker::WithNumber(std::string_view a_key, int a_number) {
    // The text is fetched with the placeholder still in the key, and the number goes in
    // afterwards. Otherwise every amount would need a text of its own.
    return ui::ReplaceAll(ui::TextOf(a_key), kNumber, std::to_string(a_number));
}

std::string KVO_IndianPoker::Speaker(UserType a_side) {
    return a_side == PLAYER ? "あなたは" : "相手は";
}

// The player's panel.

void KVO_IndianPoker::SetSelectVisible(bool a_isVisible, bool a_isBetVisible) {
    // The decide and cancel handlers test this flag, which changes at once and does not depend on
    // the animation.
    m_isSelectOpen = a_isVisible;
    m_uiAnimator->SetBool(kSelectVisible, a_isVisible);
    m_uiAnimator->SetBool(kBetSelectVisible, a_isBetVisible);
    // A closed panel takes no taps, even while it fades.
    m_uiButtonDecide->SetButtonEnabled(a_isVisible);
    m_uiButtonCancel->SetButtonEnabled(a_isVisible);
    m_uiButtonBetUp->SetButtonEnabled(a_isBetVisible);
    m_uiButtonBetDown->SetButtonEnabled(a_isBetVisible);
}

void KVO_IndianPoker::PlayUIActionSelectIn() {
    SetSelectVisible(true, true);
    UpdateUIActionSelect();
}

void KVO_IndianPoker::UpdateUIActionSelect() {
    // Worked out anew after every bet step: against her bet of 5, an amount of 5 offers a call and
    // 6 a raise. The cancel button means a drop for as long as the betting lasts.
    m_uiSelectDecideAction = PlayerDecideAction();
    m_uiSelectCancelAction = DROP;
    UpdateSelectAction(m_uiButtonDecide, m_uiSelectDecideAction);
    UpdateSelectAction(m_uiButtonCancel, m_uiSelectCancelAction);
}

void KVO_IndianPoker::PlayerUIActionSelectIn(UserAction a_decide, UserAction a_cancel) {
    // The bet buttons stay closed, since the fee rises by a fixed step of 1 and there is no amount
    // to choose.
    SetSelectVisible(true, false);
    m_uiSelectDecideAction = a_decide;
    m_uiSelectCancelAction = a_cancel;
    UpdateSelectAction(m_uiButtonDecide, a_decide);
    UpdateSelectAction(m_uiButtonCancel, a_cancel);
}

void KVO_IndianPoker::UpdateSelectAction(KVO_UIButton* a_button, UserAction a_action) {
    // NONE removes the button altogether instead of leaving one without a label.
    a_button->GetNode()->SetActive(a_action != NONE);
    a_button->SetTextKey(GetUIActionLabel(a_action));
}

std::string KVO_IndianPoker::GetUIActionLabel(UserAction a_action) {
    switch (a_action) {
        case BET: return "決定";
        case CALL: return "勝負";
        case RAISE: return "上乗せ";
        case DROP: return "降りる";
        case FORCE_RAISE: return "上げる";
        case NEXT_GAME: return "次のゲームへ";
        default: return "";
    }
}

Task KVO_IndianPoker::OnButtonBetUp() {
    StepPlayerBet(1);
    // The new amount may turn a call into a raise or back, so action and label have to follow each
    // step. The rules keep the amount within its limits.
    UpdateUIActionSelect();
    return {};
}

Task KVO_IndianPoker::OnButtonBetDown() {
    StepPlayerBet(-1);
    UpdateUIActionSelect();
    return {};
}

Task KVO_IndianPoker::OnButtonDecide() {
    if (!m_isSelectOpen) co_return;
    // Closes the panel before anything is awaited, so a second tap fails the test above and cannot
    // carry out the action twice.
    SetSelectVisible(false, false);
    // The amount matters for a bet or a raise; a call and the fee choices ignore it when they are
    // applied.
    co_await CoExecUserAction(PLAYER, m_uiSelectDecideAction, m_playerTmpBetCount);
}

Task KVO_IndianPoker::OnButtonCancel() {
    if (!m_isSelectOpen) co_return;
    SetSelectVisible(false, false);
    // Neither a drop nor moving on to the next game uses an amount, hence the 0.
    co_await CoExecUserAction(PLAYER, m_uiSelectCancelAction, 0);
}

Task KVO_IndianPoker::OnButtonBackScreen() {
    DebugLog("AAAA");
    return {};
}
