#pragma once

#include <string>
#include <vector>

#include "framework/tables/CharaDefines.h"
#include "tablegames/chips/ChipsPokerRules.h"
#include "tablegames/chips/KVO_IndianPokerAIParam.h"
#include "tablegames/common/TableGame.h"

namespace engine {
class Animator;
class Label;
class Sprite;
}  // namespace engine

class KVO_Chara;
class KVO_UIButton;
class KVO_UIMessageWindow;

/// Indian poker for chips: each game both sides pay the fee, see each other's card but not their own, bet in turns,
/// and the higher card takes the pot. The match goes on until a side cannot pay the fee. Its announcements go to the
/// top information line and her lines to the scene's own window, both as fixed texts.
class KVO_IndianPoker : public TableGame, public ChipsPokerRules {
public:
    /// How she looks while she says a line; a line without one gets her plain face.
    struct LineReaction {
        static void Describe(Fields<LineReaction>& a_fields);

        std::string m_text;
        KVO_Define_CharaMotion m_motion = KVO_Define_CharaMotion::None;
        KVO_Define_Emotion m_emotion = KVO_Define_Emotion::None;
        KVO_Define_CharaEye m_eye = KVO_Define_CharaEye::Normal;
        KVO_Define_CharaMayu m_mayu = KVO_Define_CharaMayu::Normal;
        KVO_Define_CharaMouth m_mouth = KVO_Define_CharaMouth::Normal;
    };

    static void Describe(Fields<KVO_IndianPoker>& a_fields);

    void OnStart() override;
    void OnUpdate() override;
    Task OnPreSetup() override;
    Task OnPostSetup() override;
    Task CoEnd() override;

    void Init();
    /// The match is over and the scene only waits for the player to leave or start again.
    bool IsMatchOver() const { return m_isMatchOver; }
    /// The command panel takes taps.
    bool IsSelectOpen() const { return m_isSelectOpen; }
    UserAction DecideAction() const { return m_uiSelectDecideAction; }
    UserAction CancelAction() const { return m_uiSelectCancelAction; }
    KVO_UIButton* DecideButton() const;
    KVO_UIButton* CancelButton() const;
    KVO_UIButton* BetUpButton() const;
    KVO_UIButton* BetDownButton() const;
    /// Chips lost to draws with an odd pot.
    int LostChips() const { return m_lostChips; }

    static std::string GetUIActionLabel(UserAction a_action);

private:
    // The flow.
    Task CoMain();
    Task CoGame();
    Task CoStartGame();
    Task CoShuffle();
    Task CoDeal();
    Task CoUserAction(UserType a_side);
    Task CoExecUserAction(UserType a_side, UserAction a_action, int a_param);
    Task CoJudgeIssue();
    Task CoForceBetRight();
    Task CoResult();
    Task CoUnload();
    void UpdateUI();
    static void ShowCount(Label* a_label, int a_count);
    void ShuffleDeck();
    void DebugLog(const std::string& a_text) const;

    // The top line, and the fixed texts with a number in them.
    Task CoTopLine(std::string a_text);
    Task CoCloseTopLine();
    static std::string WithNumber(std::string_view a_key, int a_number);
    static std::string Speaker(UserType a_side);

    // The player's panel.
    void PlayUIActionSelectIn();
    void UpdateUIActionSelect();
    void PlayerUIActionSelectIn(UserAction a_decide, UserAction a_cancel);
    void UpdateSelectAction(KVO_UIButton* a_button, UserAction a_action);
    void SetSelectVisible(bool a_isVisible, bool a_isBetVisible);
    Task OnButtonDecide();
    Task OnButtonCancel();
    Task OnButtonBetUp();
    Task OnButtonBetDown();
    Task OnButtonBackScreen();
    void OfferWayOn();

    // The heroine.
    Task CoAIAction();
    Task CoExecAIAction();
    Task CoAIPredictJudgeCard(float a_predictRate);
    Task CoAIMyTurn();
    Task CoAIYourTurn();
    Task CoAIUserExecReaction(UserType a_side, UserAction a_action);
    Task CoAIJudgeIssue(JudgeIssue a_issue);
    Task CoAIForceBetRaise();
    Task CoSay(std::string_view a_line);
    void React(std::string_view a_line) const;

    Ref<KVO_UIMessageWindow> m_uiMessageWindow;
    Ref<KVO_UIButton> m_uiButtonDecide;
    Ref<KVO_UIButton> m_uiButtonCancel;
    Ref<KVO_UIButton> m_uiButtonBetUp;
    Ref<KVO_UIButton> m_uiButtonBetDown;
    Ref<KVO_UIButton> m_uiButtonBackScreen;
    Ref<Label> m_uiLabelPlayerChipCount;
    Ref<Label> m_uiLabelPlayerBetCount;
    Ref<Label> m_uiLabelEnemyChipCount;
    Ref<Label> m_uiLabelEnemyBetCount;
    Ref<Label> m_uiLabelTotalBetCount;
    Ref<Sprite> m_uiSpritePlayerCard;
    Ref<Sprite> m_uiSpriteEnemyCard;
    Ref<engine::Animator> m_uiAnimator;
    Ref<engine::Animator> m_cardAnimator;

    std::vector<LineReaction> m_lineReactionList;
    /// Held for the designers; her play does not read it.
    Asset<KVO_IndianPokerAIParam> m_aiParam;

    Ref<KVO_Chara> m_character;
    UserAction m_uiSelectDecideAction = UserAction::NONE;
    UserAction m_uiSelectCancelAction = UserAction::NONE;
    bool m_isSelectOpen = false;
    bool m_isMatchOver = false;
    int m_lostChips = 0;
};
