/*
 * Shows profile pages from table rows, in one of two modes that setup picks through
 * m_isFirstEvent. The introduction plays row 0 block by block, and a tap then leads to the home
 * scene. The normal mode browses the rows from 1 on: the list and the arrows first set
 * m_paramIndex and then run CoPlay, which closes the blocks on view and opens those of the new
 * page. The comment panel and the list exclude each other, so opening one closes the other.
 * CleanUp stores the page for the next visit.
 */
#include "meta/profile/KVO_Profile.h"

#include <ranges>

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/windows/KVO_UIComboBoxWindow.h"

namespace {

constexpr const char* kSavedPage = "PRM_INT_PROFILE_INDEX";
constexpr float kIntroductionPause = 1;
constexpr float kMaskSpeed = 3;

std::string PageCaption(int a_page) {
    return ui::TextOf("TXT_PROF_COMMENT_TITLE_" + std::to_string(a_page));
}

}  // namespace

void KVO_Profile::Item::Describe(Fields<Item>& a_fields) {
    a_fields.Add("m_type", &Item::m_type);
    a_fields.Add("m_anim", &Item::m_anim).Required();
    a_fields.Add("m_titleLabel", &Item::m_titleLabel).Required();
    a_fields.Add("m_itemLabel", &Item::m_itemLabel).Required();
}

void KVO_Profile::Describe(Fields<KVO_Profile>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_comboBox", &KVO_Profile::m_comboBox).Required();
    a_fields.Add("m_animTitle", &KVO_Profile::m_animTitle).Required();
    a_fields.Add("m_itemList", &KVO_Profile::m_itemList).Required();
    a_fields.Add("m_commentScrollView", &KVO_Profile::m_commentScrollView).Required();
    a_fields.Add("m_charaPose", &KVO_Profile::m_charaPose).Required();
    a_fields.Add("m_uiCommentButton", &KVO_Profile::m_uiCommentButton).Required();
    a_fields.Add("m_uiListButton", &KVO_Profile::m_uiListButton).Required();
    a_fields.Add("m_uiChangeIndexButton", &KVO_Profile::m_uiChangeIndexButton).Required();
    a_fields.Add("m_uiLeftButton", &KVO_Profile::m_uiLeftButton).Required();
    a_fields.Add("m_uiRightButton", &KVO_Profile::m_uiRightButton).Required();
    a_fields.Add("m_uiIndexBase", &KVO_Profile::m_uiIndexBase).Required();
    a_fields.Add("m_uiIndexLabel", &KVO_Profile::m_uiIndexLabel).Required();
    a_fields.Add("m_animCommentM", &KVO_Profile::m_animCommentM).Required();
    a_fields.Add("m_maskAlpha", &KVO_Profile::m_maskAlpha).Required();
    a_fields.Add("m_maskAlphaValue", &KVO_Profile::m_maskAlphaValue);
}

void KVO_Profile::GotoScene(bool /*a_isFromResult*/) {
    KVO_System::SceneManager()->GotoScene(Scene::Profile);
}

void KVO_Profile::OnStart() {
    m_chara = KVO_System::CharaManager()->GetChara();
    m_chara->SetPose(m_charaPose);
}

Task KVO_Profile::OnPreSetup() {
    // Not earlier: a tap in the scene's first frames would find no pages.
    m_uiCommentButton->SetClickCallback([this] { return OnCommentButton(); });
    m_uiListButton->SetClickCallback([this] { return OnListButton(); });
    m_uiChangeIndexButton->SetClickCallback([this] { return OnChangeIndexButton(); });
    m_uiLeftButton->SetClickCallback([this] { return OnLeftButton(); });
    m_uiRightButton->SetClickCallback([this] { return OnRightButton(); });

    m_paramList = KVO_System::Parameter()->Profile();
    // A table with nothing beyond row 0 also gives the introduction, since there would be no page
    // to browse.
    m_isFirstEvent = KVO_System::UserData()->GetIntValue("PRM_FLAG_IS_HOMEEVENT_100") == 0 || PageCount() == 0;
    if (m_isFirstEvent) {
        // Cutting the list to row 0 makes PageCount 0, so IsPageOpen refuses every number.
        // m_paramIndex keeps its initial 0, which is the row CoPlay then reads. The table needs at
        // least one row here.
        m_paramList = m_paramList.first(1);
        m_uiCommentButton->SetActive(false);
        m_uiListButton->SetActive(false);
        m_uiIndexBase->SetActive(false);
    } else {
        SetupPages();
        StartTask(CoUpdateMask());
    }
    KVO_UIHeader* header = KVO_System::UICommon()->Header();
    header->UIReturnButton()->SetActive(!m_isFirstEvent);
    header->UIRuleButton()->SetActive(!m_isFirstEvent);
    HideHeader();
    m_commentScrollView->ResetPosition();
    return {};
}

void KVO_Profile::SetupPages() {
    const int savedPage = KVO_System::UserData()->GetIntValue(kSavedPage);
    // A saved number that is out of range or belongs to a locked page falls back to page 1.
    m_paramIndex = IsPageOpen(savedPage) ? savedPage : 1;
    int openPages = 0;
    for (int page = 1; page <= PageCount(); ++page) {
        m_comboBox->SetItemSetting(page - 1, {PageCaption(page)}, 0, !IsPageOpen(page), -1);
        if (IsPageOpen(page)) ++openPages;
    }
    // With a single open page there is nowhere to turn, so the arrows are hidden.
    m_uiLeftButton->SetActive(openPages > 1);
    m_uiRightButton->SetActive(openPages > 1);
    RelfeshChangeIndexButton();
}

bool KVO_Profile::IsPageOpen(int a_page) const {
    if (a_page < 1 || a_page > PageCount()) return false;
    // A page without an inventory entry counts as open; with one, the entry must have been
    // obtained. The range check above has to come first because the number is used as an index.
    const KVO_List_UserDataInventory* key = KVO_System::UserData()->GetInventory(m_paramList[a_page].release_inventory);
    return !key || key->IsGet();
}

Task KVO_Profile::OnPostSetup() {
    if (!m_isFirstEvent) co_await MetaScene::OnPostSetup();
    co_await CoPlay(m_paramIndex);
}

void KVO_Profile::OnUpdate() {
    if (!IsSetup() || m_isFirstEvent) return;
    // While the list is open these two buttons act on the selected row, so a locked row disables
    // them. With the list closed they act on the current page.
    const bool canShow = !m_comboBox->IsOpen() || IsPageOpen(m_comboBox->GetSelectedId() + 1);
    m_uiChangeIndexButton->SetButtonEnabled(canShow);
    m_uiCommentButton->SetButtonEnabled(canShow);
    m_uiLeftButton->SetButtonEnabled(!m_comboBox->IsOpen());
    m_uiRightButton->SetButtonEnabled(!m_comboBox->IsOpen());
}

void KVO_Profile::OnClick() {
    // m_isPlaying starts as true, so a tap before the first CoPlay is ignored, as is one while the
    // blocks are still appearing.
    if (m_isPlaying || !m_isFirstEvent || KVO_System::SceneManager()->IsLoading()) return;
    ui::PlayCue("SE_TITLE_START");
    KVO_System::SceneManager()->GotoScene(Scene::Home);
}

void KVO_Profile::CleanUp() {
    // Index 0 means the introduction, or that no page was set up, and must not replace the stored
    // page. The system is checked because it may already be gone at this point.
    if (m_paramIndex > 0 && KVO_System::Exists()) KVO_System::UserData()->GetInt(kSavedPage)->SetValue(m_paramIndex);
}

void KVO_Profile::OnQuit() {
    // The page number has to be in the user data before the save.
    CleanUp();
    KVO_System::UserData()->Save(false);
}

Task KVO_Profile::CoPlay(int a_index) {
    m_chara->PlayPose(a_index);
    m_isPlaying = true;
    // The row is fixed here, so all blocks get their texts from the same page even if m_paramIndex
    // changes during the waits below.
    const KVO_List_ProfileParam& page = m_paramList[m_paramIndex];
    for (auto item = m_playItemList.rbegin(); item != m_playItemList.rend(); ++item) {
        (*item)->m_anim->SetBool(ui::kIsOpen, false);
    }
    m_playItemList.clear();
    // Leaves the closed state standing for a frame. The new page may use the same blocks, and
    // without this wait their flag would go to false and back to true within one frame.
    co_await NextFrame();

    // Neighbouring pages mirror each other: page 1 fills R1 and L2, page 2 fills L1 and R2. The
    // introduction, index 0, is laid out like an even page.
    const ITEMTYPE upper = a_index % 2 == 1 ? ITEMTYPE::R1 : ITEMTYPE::L1;
    const ITEMTYPE lower = a_index % 2 == 1 ? ITEMTYPE::L2 : ITEMTYPE::R2;
    co_await CoPlayInItem(ITEMTYPE::TITLE, page.item0_messageKey, page.item0_subtitleKey);
    co_await CoPlayInItem(upper, page.item1_messageKey, page.item1_subtitleKey);
    co_await CoPlayInItem(lower, page.item2_messageKey, page.item2_subtitleKey);
    if (m_isFirstEvent) co_await CoPlayInItem(ITEMTYPE::COMMENT, page.comment_messageKey, page.comment_subtitleKey);
    co_await NextFrame();
    m_commentScrollView->ResetPosition();
    m_isPlaying = false;
}

// The keys are taken by value so that the coroutine owns them across its wait. A block with
// neither text is left out and stays closed.
Task KVO_Profile::CoPlayInItem(ITEMTYPE a_itemType, std::string a_messageKey, std::string a_titleKey) {
    if (a_messageKey.empty() && a_titleKey.empty()) co_return;
    const Item* item = SetItem(a_itemType, a_messageKey, a_titleKey);
    if (!item) co_return;
    // These pointers refer to elements of m_itemList, so that vector must not be resized while
    // blocks are on view.
    m_playItemList.push_back(item);
    item->m_anim->SetBool(ui::kIsOpen, true);
    if (m_isFirstEvent) co_await Seconds(kIntroductionPause);
}

const KVO_Profile::Item* KVO_Profile::SetItem(ITEMTYPE a_itemType, const std::string& a_messageKey,
                                              const std::string& a_titleKey) {
    const auto item = std::ranges::find(m_itemList, a_itemType, &Item::m_type);
    if (item == m_itemList.end()) return nullptr;
    item->m_titleLabel->SetText(ui::TextOf(a_titleKey));
    item->m_itemLabel->SetText(ui::TextOf(a_messageKey));
    return &*item;
}

Task KVO_Profile::OnCommentButton() {
    if (!m_isCommentOpen) {
        // With the list open, the button first moves to the selected page. The row is read after
        // this because m_paramIndex may have changed.
        if (m_comboBox->IsOpen()) co_await OnChangeIndexButton();
        const KVO_List_ProfileParam& page = m_paramList[m_paramIndex];
        SetItem(ITEMTYPE::COMMENT_M, page.comment_messageKey, page.comment_subtitleKey);
        m_commentScrollView->ResetPosition();
    }
    SetCommentOpen(!m_isCommentOpen);
    co_await NextFrame();
    // Needed when OnChangeIndexButton returned early on a locked row, which leaves the list open
    // behind the panel.
    if (m_isCommentOpen) co_await m_comboBox->CoClose();
    co_await ui::CoWaitAnimation(m_animCommentM);
}

void KVO_Profile::SetCommentOpen(bool a_isOpen) {
    m_isCommentOpen = a_isOpen;
    m_uiCommentButton->SetTextKey(a_isOpen ? "TXT_UI_PROFILE_COMMENT_OFF" : "TXT_UI_PROFILE_COMMENT_ON");
    // An inactive node is switched on before its flag is set. Closing leaves the node active so
    // that the animation can run; CoShowList switches it off later.
    if (a_isOpen) m_animCommentM->GetNode()->SetActive(true);
    m_animCommentM->SetBool(ui::kIsOpen, a_isOpen);
}

/// Does not wait for the list to close: a busy button would ignore the press that is to close it.
Task KVO_Profile::OnListButton() {
    if (m_comboBox->IsOpen()) return m_comboBox->CoClose();
    StartTask(CoShowList());
    return {};
}

Task KVO_Profile::CoShowList() {
    SetCommentOpen(false);
    co_await m_comboBox->CoOpen(PageCount(), KVO_UIComboBoxWindow::AutoSelectType::CheckMark);
    // The panel may have been opened again while the list was opening, and must then stay visible.
    if (!m_isCommentOpen) m_animCommentM->GetNode()->SetActive(false);
}

Task KVO_Profile::OnChangeIndexButton() {
    // Returns without closing the list when the selected page is locked.
    if (!IsPageOpen(m_comboBox->GetSelectedId() + 1)) co_return;
    m_paramIndex = m_comboBox->GetSelectedId() + 1;
    co_await _OnChangeIndexButton();
    co_await m_comboBox->CoClose();
}

Task KVO_Profile::_OnChangeIndexButton() {
    // Expects m_paramIndex to be set already, since both the caption and the check marks come from
    // it.
    RelfeshChangeIndexButton();
    return CoPlay(m_paramIndex);
}

Task KVO_Profile::CoTurnPage(int a_step) {
    int page = m_paramIndex;
    for (int tries = 0; tries < PageCount(); ++tries) {
        // Moves in a circle over pages 1 to PageCount. With 3 pages, a step of -1 from page 1
        // gives (0 - 1 + 3) % 3 + 1 = 3. Adding PageCount keeps the left side of % from going
        // negative. Locked pages are skipped, and the last try comes back to the starting page, so
        // the loop ends.
        page = (page - 1 + a_step + PageCount()) % PageCount() + 1;
        if (!IsPageOpen(page)) continue;
        m_paramIndex = page;
        return CoChangeRightLeftButton();
    }
    return {};
}

Task KVO_Profile::CoChangeRightLeftButton() {
    co_await _OnChangeIndexButton();
    // Clearing the flag makes OnCommentButton take its opening branch, which fills the panel with
    // the new page's comment and sets the flag again. With the flag left true, the call would
    // close the panel.
    const bool wasCommentOpen = std::exchange(m_isCommentOpen, false);
    if (wasCommentOpen) co_await OnCommentButton();
}

void KVO_Profile::RelfeshChangeIndexButton() {
    m_uiIndexLabel->SetText(PageCaption(m_paramIndex));
    for (int page = 1; page <= PageCount(); ++page) {
        m_comboBox->GetItemButtonIndex(page - 1)->SetCheck(page == m_paramIndex ? 0 : -1);
    }
}

// Runs without end, so it is started as a task of its own and must not be awaited.
Task KVO_Profile::CoUpdateMask() {
    for (;;) {
        // The change is per second: at a speed of 3, a limit of 0.3 is reached in 0.1 seconds. The
        // clamp stops the fade at both ends, and it requires a limit that is not negative.
        const float change = (m_isCommentOpen || m_comboBox->IsOpen() ? kMaskSpeed : -kMaskSpeed) * Clock::Delta();
        m_maskAlpha->SetAlpha(std::clamp(m_maskAlpha->Alpha() + change, 0.0f, m_maskAlphaValue));
        co_await NextFrame();
    }
}
