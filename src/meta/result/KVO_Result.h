#pragma once

#include "meta/MetaScene.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

class KVO_Chara;
class KVO_UIGetExpPopupWindow;
class KVO_UIResultPopupWindow;
struct KVO_List_RankParam;

/// The result screen: pays out the money and the experience of the play just finished, saves, and goes home.
class KVO_Result : public MetaScene {
public:
    static void Describe(Fields<KVO_Result>& a_fields);

    Task OnPreSetup() override;
    Task OnPostSetup() override;

private:
    void TallyMoney();
    void TallyExperience();
    Task CoReactionResultChocoChip(int a_chocoChipNum);
    Task CoReactionResultRank(int a_rank);
    Task CoPayMoney();
    Task CoPayExperience();
    Task CoCountExperience();
    Task CoShowRankUp(const KVO_List_RankParam* a_lastRank);
    Task CoLeave();

    Template m_creditPopupPrefab;
    Template m_expPopupPrefab;
    Ref<Animator> m_rankUpAnimator;
    Ref<Label> m_lastRankLabel;
    Ref<Label> m_rankLabel;  // follows its saved entry by itself, as does m_staminaLabel
    Ref<Label> m_lastStaminaLabel;
    Ref<Label> m_staminaLabel;
    int m_debugCreditAdd = 0;
    int m_debugRankPoint = 0;

    Ref<KVO_UIResultPopupWindow> m_creditPopup;
    Ref<KVO_UIGetExpPopupWindow> m_expPopup;
    int m_getCreditNum = 0;
    int m_getExpNum = 0;
    Ref<KVO_Chara> m_chara;
    bool m_isRankUp = false;
};
