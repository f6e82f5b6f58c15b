#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/input/PointerListener.h"
#include "meta/MetaScene.h"
#include "meta/heroine/KVO_CharaPose.h"

namespace engine {
class Animator;
class Label;
class ScrollView;
}  // namespace engine

class KVO_Chara;
class KVO_UIButton;
class KVO_UIComboBoxWindow;
struct KVO_List_ProfileParam;

/// The heroine's profile: pages of text blocks around her. At first it is one page, with which she introduces herself.
class KVO_Profile : public MetaScene, public PointerListener {
public:
    /// R is on the right and L on the left. COMMENT closes the introduction, and COMMENT_M is the comment panel.
    enum class ITEMTYPE { TITLE, R1, R2, L1, L2, COMMENT, COMMENT_M };

    /// A text block.
    struct Item {
        static void Describe(Fields<Item>& a_fields);

        ITEMTYPE m_type = ITEMTYPE::TITLE;
        Ref<Animator> m_anim;
        Ref<Label> m_titleLabel;
        Ref<Label> m_itemLabel;
    };

    static void Describe(Fields<KVO_Profile>& a_fields);
    static void GotoScene(bool a_isFromResult);

    void OnStart() override;
    Task OnPreSetup() override;
    Task OnPostSetup() override;
    void OnUpdate() override;
    void OnClick() override;
    void CleanUp() override;
    void OnQuit() override;

private:
    void SetupPages();
    /// The introduction, row 0, does not count.
    int PageCount() const { return static_cast<int>(m_paramList.size()) - 1; }
    bool IsPageOpen(int a_page) const;

    Task CoPlay(int a_index);
    Task CoPlayInItem(ITEMTYPE a_itemType, std::string a_messageKey, std::string a_titleKey);
    /// Null when the scene has no such block.
    const Item* SetItem(ITEMTYPE a_itemType, const std::string& a_messageKey, const std::string& a_titleKey);

    Task OnCommentButton();
    void SetCommentOpen(bool a_isOpen);
    Task OnListButton();
    Task CoShowList();
    Task OnChangeIndexButton();
    Task _OnChangeIndexButton();
    Task OnLeftButton() { return CoTurnPage(-1); }
    Task OnRightButton() { return CoTurnPage(1); }
    Task CoTurnPage(int a_step);
    Task CoChangeRightLeftButton();
    void RelfeshChangeIndexButton();
    Task CoUpdateMask();

    Ref<KVO_UIComboBoxWindow> m_comboBox;  // row r stands for page r + 1
    Ref<Animator> m_animTitle;
    std::vector<Item> m_itemList;
    Ref<ScrollView> m_commentScrollView;
    Asset<KVO_CharaPose> m_charaPose;  // one row for each page
    Ref<KVO_UIButton> m_uiCommentButton;
    Ref<KVO_UIButton> m_uiListButton;
    Ref<KVO_UIButton> m_uiChangeIndexButton;
    Ref<KVO_UIButton> m_uiLeftButton;
    Ref<KVO_UIButton> m_uiRightButton;
    Ref<Node> m_uiIndexBase;
    Ref<Label> m_uiIndexLabel;
    Ref<Animator> m_animCommentM;
    Ref<Node> m_maskAlpha;
    float m_maskAlphaValue = 0.3f;

    Ref<KVO_Chara> m_chara;
    std::span<const KVO_List_ProfileParam> m_paramList;
    std::vector<const Item*> m_playItemList;
    int m_paramIndex = 0;
    bool m_isFirstEvent = false;
    bool m_isPlaying = true;
    bool m_isCommentOpen = false;
};
