/*
 * Dresses a stage card from its table row and answers its click. Setup with an id stores the id
 * and runs the plain Setup, which looks up the row that the faces and the click then depend on.
 * The lock is read from the user data at each use, so a click goes by the present state even if
 * the card was drawn earlier.
 */
#include "battle/menus/UIStageSelectItem.h"

#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_StageParam.h"
#include "battle/ui/Lookups.h"
#include "battle/ui/UIPopup.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"

namespace LQM::UI {

void UIStageSelectItem::Describe(Fields<UIStageSelectItem>& a_fields) {
    a_fields.Inherit<UIMenuItem>();
    a_fields.Method("OnClick", &UIStageSelectItem::OnClick);
}

void UIStageSelectItem::Setup(int a_id) {
    m_id = a_id;
    Setup();
}

void UIStageSelectItem::Setup() {
    const OmbristSystem& system = *OmbristSystem::Instance();
    m_param = RowWith(system.GetStageParam(), &LMQ_List_StageParam::id, m_id);
    // An id without a row leaves the card's look as it was, and its click then does nothing.
    if (!m_param) return;
    ShowMode(m_param->gameMode);
    m_uiSubtitleText->SetText(IsUnlock() ? system.GetStageSubtitle(m_id) : ui::TextOf("TXT_SUBTITLE_LOCK"));
    ShowFaces(m_charaImage);
    ShowFaces(m_charaBaseImage);
    ui::SetAllActive(m_lockActiveArray, !IsUnlock());
}

// Needs a row in m_param. Slots beyond the row's face list are hidden, as are those marked kNone:
// with three slots and two faces, the third goes dark.
void UIStageSelectItem::ShowFaces(const std::vector<Ref<Sprite>>& a_slots) const {
    const std::vector<int>& faces = m_param->charaUIId;
    for (std::size_t i = 0; i < a_slots.size(); ++i) {
        const bool isTaken = i < faces.size() && faces[i] != LMQ_List_StageParam::kNone;
        a_slots[i]->GetNode()->SetActive(isTaken);
        if (isTaken) a_slots[i]->SetArt(EntryAt(m_faceImageArray, faces[i]));
    }
}

// Each stage has its own key: stage 3 reads STAGE_ITEM_3, and any value but 0 counts as unlocked.
bool UIStageSelectItem::IsUnlock() const {
    return KVO_System::UserData()->GetIntValue("STAGE_ITEM_" + std::to_string(m_id)) != 0;
}

void UIStageSelectItem::OnClick() {
    if (!m_param) return;
    if (IsUnlock()) {
        OmbristSystem::Instance()->OnButtonStartStage(m_id);
        return;
    }
    ui::PlayCue("SE_OPEN_NOTICE");
    KVO_System::UICommonPopup()->Open("TXT_UI_POPUP_TITLE_LOCK",
                                      "TXT_UI_POPUP_MESSAGE_STAGE_LOCK_" + std::to_string(m_id));
}

}  // namespace LQM::UI
