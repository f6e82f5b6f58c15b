/*
 * Gives the heroine her turns and her remarks. A chosen line goes through CoSay, which sets her
 * face by the line's text and then opens the message window. Her own moves come from
 * DecideAIAction and are carried out by CoExecUserAction, the same step that takes a side and an
 * action for either player. The line tables here and the rows of m_lineReactionList are tied
 * together by exact text.
 */
#include "meta/heroine/KVO_Chara.h"
#include "tablegames/chips/KVO_IndianPoker.h"

#include <algorithm>

#include "framework/root/KVO_System.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "meta/heroine/KVO_Emotion.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/notices/KVO_UIMessageWindow.h"

// The heroine bets by fixed rules and comments on every step, in the scene's own window.

namespace {

using Rules = ChipsPokerRules;
using enum Rules::UserType;
using enum Rules::UserAction;
using enum Rules::JudgeIssue;

constexpr float kThinkSeconds = 3;
constexpr float kReactionSeconds = 1.5f;

std::string_view ForecastLine(float a_predictRate) {
    static constexpr std::pair<float, std::string_view> kLines[] = {
        {0.9f, "ええッー！"}, {0.7f, "えッ！？"}, {0.5f, "あっ"}, {0.3f, "んー"}, {0.1f, "むぅ…"}};
    for (const auto& [least, line] : kLines) {
        if (a_predictRate >= least) return line;
    }
    return "ぐぬぬ…";
}

std::string_view ReactionLine(Rules::UserType a_side, Rules::UserAction a_action) {
    const bool isHers = a_side == ENEMY;
    switch (a_action) {
        case BET: return isHers ? "とりあえずこれくらいで" : "ふぅん、そう来るんだ";
        case CALL: return isHers ? "勝負だよ" : "勝負だね";
        case RAISE: return isHers ? "上げちゃうよ！" : "結構強気なんだ";
        case DROP: return isHers ? "はぁ…降ります" : "あっ、降りちゃうの？";
        case FORCE_RAISE: return isHers ? "上げちゃうね" : "上げて来るんだ";
        case NEXT_GAME: return isHers ? "上げなくてもいいか" : "上げなくていいの？";
        default: return "";
    }
}

std::string_view ResultLine(Rules::JudgeIssue a_issue) {
    switch (a_issue) {
        case WIN_PLAYER: return "ええー、負けちゃった";
        // She takes the pot either way, so both outcomes share one line.
        case WIN_ENEMY:
        case DROP_PLAYER: return "えへへ、私の勝ちー";
        case DROP_ENEMY: return "んー、仕方ない";
        case DRAW: return "ありゃ、引き分けかぁ";
        case NOTYET: break;
    }
    return "";
}

}  // namespace

// Not a coroutine: her face changes at the call itself, while the returned task covers the window.
Task KVO_IndianPoker::CoSay(std::string_view a_line) {
    React(a_line);
    return m_uiMessageWindow->CoOpen(std::string(a_line));
}

// Editing a line's text without its row in the list drops her to the default face. A motion of
// None leaves the current motion alone, whereas eyes, brows, mouth and emotion are set each time,
// so no look carries over from the line before.
void KVO_IndianPoker::React(std::string_view a_line) const {
    const auto row = std::ranges::find(m_lineReactionList, a_line, &LineReaction::m_text);
    const LineReaction reaction = row == m_lineReactionList.end() ? LineReaction{} : *row;
    if (m_character) {
        if (reaction.m_motion != KVO_Define_CharaMotion::None) m_character->SetMotion(reaction.m_motion);
        m_character->SetEye(reaction.m_eye);
        m_character->SetMayu(reaction.m_mayu);
        m_character->SetMouth(reaction.m_mouth);
    }
    KVO_System::CharaManager()->Emotion()->SetType(reaction.m_emotion);
}

Task KVO_IndianPoker::CoAIAction() {
    co_await Seconds(kThinkSeconds);
    co_await CoExecAIAction();
}

// She speaks first, and the bet is made once the window's task has finished.
Task KVO_IndianPoker::CoExecAIAction() {
    const AIChoice choice = DecideAIAction();
    co_await CoSay(choice.m_line);
    co_await CoExecUserAction(ENEMY, choice.m_action, choice.m_bet);
}

Task KVO_IndianPoker::CoAIPredictJudgeCard(float a_predictRate) {
    return CoSay(ForecastLine(a_predictRate));
}

Task KVO_IndianPoker::CoAIMyTurn() {
    return CoSay("私のターンだね");
}

Task KVO_IndianPoker::CoAIYourTurn() {
    return CoSay("あなたのターンだよ");
}

Task KVO_IndianPoker::CoAIUserExecReaction(UserType a_side, UserAction a_action) {
    // Joining gets neither a remark nor the pause after it.
    if (a_action == JOIN) co_return;
    co_await CoSay(ReactionLine(a_side, a_action));
    co_await Seconds(kReactionSeconds);
}

Task KVO_IndianPoker::CoAIJudgeIssue(JudgeIssue a_issue) {
    return CoSay(ResultLine(a_issue));
}

Task KVO_IndianPoker::CoAIForceBetRaise() {
    return CoExecUserAction(ENEMY, FORCE_RAISE, 0);
}
