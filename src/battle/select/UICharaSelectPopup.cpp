/*
 * Lets the player browse characters through a grid of portraits, a profile and status of the
 * chosen one, and pages that can be turned. SetCharaId stores the choice and calls Reflesh, which
 * builds the grid on first use, moves the highlight and fills the texts and pictures. Life and
 * skills come from the USERDATA row, but the arts come from saved entries whose names depend on
 * m_isWeapon, so that flag is worked out before they are read. Turning pages changes m_pageIndex
 * and leaves the choice alone.
 */
#include "battle/select/UICharaSelectPopup.h"

#include "battle/select/ArtsSlots.h"
#include "battle/select/UICharaSelectArtsItem.h"
#include "battle/select/UICharaSelectButton.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/BallGameRows.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "battle/ui/Lookups.h"
#include "battle/visual/GradationController.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"

using LQM::OmbristSystem;
using namespace LQM::UI;

namespace {

/// The style of the row that describes a character as the player has equipped it.
constexpr std::string_view kEquippedStyle = "USERDATA";

// True if at least one of the skills is of the type FirstWeapon. Names without a skill row are
// passed over, and a character without skills counts as unarmed.
bool IsArmed(const LMQ_List_CharaParam& a_chara) {
    return std::ranges::any_of(a_chara.skill, [](const std::string& a_name) {
        const LMQ_List_SkillParam* skill = OmbristSystem::Instance()->GetSkillParam(a_name);
        return skill && skill->type == LMQ_List_SkillTypeDefine::FirstWeapon;
    });
}

}  // namespace

void UICharaSelectPopup::Describe(Fields<UICharaSelectPopup>& a_fields) {
    using Popup = UICharaSelectPopup;
    a_fields.Inherit<UIPopup>();
    a_fields.Add("m_charaNameText", &Popup::m_charaNameText).Required();
    a_fields.Add("m_romenNameText", &Popup::m_romenNameText).Required();
    a_fields.Add("m_romenNameGradation", &Popup::m_romenNameGradation).Required();
    a_fields.Add("m_charaImage", &Popup::m_charaImage).Required();
    a_fields.Add("m_charaBaseImage", &Popup::m_charaBaseImage).Required();
    a_fields.Add("m_charaNameImage", &Popup::m_charaNameImage).Required();
    a_fields.Add("m_informationText", &Popup::m_informationText).Required();
    a_fields.Add("m_charaSpriteArray", &Popup::m_charaSpriteArray);
    a_fields.Add("m_nameSpriteArray", &Popup::m_nameSpriteArray);
    a_fields.Add("m_uiCharaButtonPrefab", &Popup::m_uiCharaButtonPrefab).Required();
    a_fields.Add("m_grid", &Popup::m_grid).Required();
    a_fields.Add("m_pageText", &Popup::m_pageText).Required();
    a_fields.Add("m_pageList", &Popup::m_pageList);
    a_fields.Add("m_charaSelectScrollRect", &Popup::m_charaSelectScrollRect).Required();
    DescribeStatus(a_fields);
    a_fields.Method("SetCharaId", &Popup::SetCharaId);
    a_fields.Method("OnRightButton", &Popup::OnRightButton);
    a_fields.Method("OnLeftButton", &Popup::OnLeftButton);
    a_fields.Method("OnArtsButton", &Popup::OnArtsButton);
}

// Describe calls this for the status and arts part, so both add to the same set of fields.
void UICharaSelectPopup::DescribeStatus(Fields<UICharaSelectPopup>& a_fields) {
    using Popup = UICharaSelectPopup;
    a_fields.Add("m_statusLifeLabel", &Popup::m_statusLifeLabel).Required();
    a_fields.Add("m_statusPowerLabel", &Popup::m_statusPowerLabel).Required();
    a_fields.Add("m_statusSpeedLabel", &Popup::m_statusSpeedLabel).Required();
    a_fields.Add("m_statusJumpLabel", &Popup::m_statusJumpLabel).Required();
    a_fields.Add("m_statusTechniqueLabel", &Popup::m_statusTechniqueLabel).Required();
    a_fields.Add("m_artsAerialUpLabel", &Popup::m_artsAerialUpLabel);
    a_fields.Add("m_artsAerialDownLabel", &Popup::m_artsAerialDownLabel);
    a_fields.Add("m_artsGroundUpLabel", &Popup::m_artsGroundUpLabel);
    a_fields.Add("m_artsGroundMiddleLabel", &Popup::m_artsGroundMiddleLabel);
    a_fields.Add("m_artsGroundDownLabel", &Popup::m_artsGroundDownLabel);
    a_fields.Add("m_artsSpecialLabel", &Popup::m_artsSpecialLabel);
    a_fields.Add("m_hasSkillLabel", &Popup::m_hasSkillLabel).Required();
    a_fields.Add("m_artsAerialUp", &Popup::m_artsAerialUp).Required();
    a_fields.Add("m_artsAerialDown", &Popup::m_artsAerialDown).Required();
    a_fields.Add("m_artsGroundlUp", &Popup::m_artsGroundlUp).Required();
    a_fields.Add("m_artsGroundMiddle", &Popup::m_artsGroundMiddle).Required();
    a_fields.Add("m_artsGroundDown", &Popup::m_artsGroundDown).Required();
    a_fields.Add("m_artsSpecial", &Popup::m_artsSpecial).Required();
}

void UICharaSelectPopup::OnStart() {
    UIPopup::OnStart();
    Reflesh();
}

void UICharaSelectPopup::BeginOpen() {
    // Each opening begins at the first page and with the grid scrolled back, while the chosen
    // character stays. RefleshPage has to follow, as the pages do not watch the index.
    m_pageIndex = 0;
    m_charaSelectScrollRect->ResetPosition();
    RefleshPage();
}

void UICharaSelectPopup::SetCharaId(int a_charaId) {
    m_charaId = a_charaId;
    Reflesh();
}

void UICharaSelectPopup::OnArtsButton(int /*a_equipType*/) {
    ui::PlayCue("SE_ENTER");
}

void UICharaSelectPopup::Setup() {
    // The flag is set before the buttons are made, so Reflesh can call this each time and the grid
    // is filled once.
    if (std::exchange(m_isSetup, true)) return;
    for (const LMQ_List_CharaParam* chara : OmbristSystem::Instance()->GetCharaDefaultParam()) {
        // A character that is not enabled gets no button at all, while a locked one gets a button
        // that cannot be pressed.
        if (chara->enabled != 1) continue;
        const std::string unlockEntry = "PRM_INT_CHARA_" + std::to_string(chara->id) + "_UNLOCK";
        auto* button = Instantiate<UICharaSelectButton>(m_uiCharaButtonPrefab, m_grid.Ptr());
        // Character 3 is read from "PRM_INT_CHARA_3_UNLOCK", where any value but 0 means unlocked.
        // The state is read as the grid is built, and Reflesh does not read it again.
        button->Setup(chara->id, KVO_System::UserData()->GetIntValue(unlockEntry) != 0);
        button->SetOnButtonFunction([this](int a_charaId) { OnButton(a_charaId); });
        m_uiButtonList.emplace_back(button);
    }
}

void UICharaSelectPopup::Reflesh() {
    Setup();
    for (const Ref<UICharaSelectButton>& button : m_uiButtonList) button->SetBlink(button->CharaId() == m_charaId);
    RefleshPage();
    const bool isChosen = m_charaId >= 0;
    // Switched before the early return, so that a negative id, which means no choice, also hides
    // the profile shown before.
    ui::SetAllActive({m_charaImage->GetNode(), m_charaBaseImage->GetNode(), m_charaNameImage->GetNode(),
                      m_charaNameText->GetNode(), m_romenNameText->GetNode(), m_informationText->GetNode()},
                     isChosen);
    if (!isChosen) return;
    ShowProfile();
    ShowStatus();
}

void UICharaSelectPopup::ShowProfile() {
    m_informationText->SetText(NumberedText("TXT_CHARA_INFO_", m_charaId));
    m_charaNameText->SetText(NumberedText("TXT_CHARA_FULLNAME_", m_charaId));
    m_romenNameText->SetText(NumberedText("TXT_CHARA_ROMENAME_", m_charaId));
    // The name colours come from the DEFAULT row, not from the equipped one used for the status.
    // Without that row the gradation keeps the colours it had.
    if (const LMQ_List_CharaParam* chara = OmbristSystem::Instance()->GetCharaParam(m_charaId, "DEFAULT")) {
        m_romenNameGradation->SetColors(chara->nameColorTop, chara->nameColorBottom);
    }
    m_charaImage->SetArt(EntryAt(m_charaSpriteArray, m_charaId));
    m_charaBaseImage->SetArt(m_charaImage->Art());
    m_charaNameImage->SetArt(EntryAt(m_nameSpriteArray, m_charaId));
}

void UICharaSelectPopup::ShowStatus() {
    const OmbristSystem& system = *OmbristSystem::Instance();
    const LMQ_List_CharaParam* chara = system.GetCharaParam(m_charaId, kEquippedStyle);
    // Without an equipped row the status, arts and skill labels are left as they are.
    if (!chara) return;
    m_statusLifeLabel->SetText(std::to_string(chara->life));
    // Must come before ShowArts, which builds the entry names from this flag. Otherwise an armed
    // character chosen after an unarmed one would be read from the "_ARTS" entries instead of the
    // "_W_ARTS" ones.
    m_isWeapon = IsArmed(*chara);
    ShowArts();
    // These four are texts picked by the character's id, unlike life, which is a number from the
    // row.
    m_statusPowerLabel->SetText(NumberedText("TXT_UI_STATUS_POWER_", m_charaId));
    m_statusSpeedLabel->SetText(NumberedText("TXT_UI_STATUS_SPEED_", m_charaId));
    m_statusJumpLabel->SetText(NumberedText("TXT_UI_STATUS_JUMP_", m_charaId));
    m_statusTechniqueLabel->SetText(NumberedText("TXT_UI_STATUS_TECHNIQUE_", m_charaId));

    std::vector<std::string> visibleSkills;
    for (const LMQ_List_SkillParam* skill : system.GetSkillList(m_charaId, kEquippedStyle)) {
        // Skills not meant for display are left out; if none remain, SkillText gives its note that
        // there are none.
        if (skill->visibleUI == 1) visibleSkills.push_back(skill->name);
    }
    m_hasSkillLabel->SetText(ArtsSlots::SkillText(visibleSkills));
}

void UICharaSelectPopup::ShowArts() {
    using Slot = ArtsSlots::Slot;
    const auto equipped = [this](Slot a_slot) {
        const auto* entry = KVO_System::UserData()->GetInt(ArtsSlots::EntryName(m_charaId, a_slot, m_isWeapon));
        // A slot without a saved entry is passed on as -1, so its line is still written anew and
        // does not keep that of the character shown before.
        return entry ? entry->GetValue() : -1;
    };
    m_artsAerialUp->SetupArts(equipped(Slot::AerialUp));
    m_artsAerialDown->SetupArts(equipped(Slot::AerialDown));
    m_artsGroundlUp->SetupArts(equipped(Slot::GroundUp));
    m_artsGroundMiddle->SetupArts(equipped(Slot::GroundMiddle));
    m_artsGroundDown->SetupArts(equipped(Slot::GroundDown));
    // The number saved here is the id of a special. Given to SetupArts, it would name whichever
    // arts has the same number.
    m_artsSpecial->SetupSpecial(equipped(Slot::Special));
}

void UICharaSelectPopup::TurnPage(int a_step) {
    ui::PlayCue("SE_ENTER");
    const int count = static_cast<int>(m_pageList.size());
    // Adding the count keeps the sum from going below 0, since % keeps the sign in C++: with 3
    // pages, a step of -1 from index 0 gives (0 - 1 + 3) % 3 = 2, the last page. This holds for
    // steps down to minus the count. The check avoids dividing by 0 when there are no pages.
    if (count > 0) m_pageIndex = (m_pageIndex + a_step + count) % count;
    RefleshPage();
}

void UICharaSelectPopup::RefleshPage() {
    int index = 0;
    // The index is raised for each page, shown or not, so just the page at m_pageIndex becomes
    // active.
    for (const Ref<Node>& page : m_pageList) page->SetActive(index++ == m_pageIndex);
    // Counts from 1 for the reader: index 0 of 3 pages reads "1/3".
    m_pageText->SetText(fmt::format("{}/{}", m_pageIndex + 1, m_pageList.size()));
}
