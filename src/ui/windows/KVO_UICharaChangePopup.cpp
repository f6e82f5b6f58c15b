/*
 * Adds a detail view to the list: on each update the base class settles which item is centred,
 * then the decide button and the portrait are refreshed from m_selectedIndex. That one index picks
 * the list item, the row of the Chara table and the ending of the picture name and text keys, so
 * all of these must keep the same order.
 */
#include "ui/windows/KVO_UICharaChangePopup.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "ui/controls/KVO_UIButton.h"

using namespace engine;

namespace {

constexpr int kDecideCaption = 1;

}  // namespace

void KVO_UICharaChangePopup::Describe(Fields<KVO_UICharaChangePopup>& a_fields) {
    a_fields.Inherit<KVO_UIComboBoxWindow>();
    a_fields.Add("m_decideButton", &KVO_UICharaChangePopup::m_decideButton).Required();
    a_fields.Add("m_spriteImage", &KVO_UICharaChangePopup::m_spriteImage).Required();
    a_fields.Add("m_styleNameLabel", &KVO_UICharaChangePopup::m_styleNameLabel).Required();
    a_fields.Add("m_styleInfoLabel", &KVO_UICharaChangePopup::m_styleInfoLabel).Required();
    a_fields.Add("m_skillInfoLabel", &KVO_UICharaChangePopup::m_skillInfoLabel).Required();
    a_fields.Add("m_validPeriodLabel", &KVO_UICharaChangePopup::m_validPeriodLabel).Required();
}

void KVO_UICharaChangePopup::OnUpdate() {
    // Runs first because it updates m_selectedIndex, and because it enables button 0, which must
    // not override the state chosen below.
    KVO_UIComboBoxWindow::OnUpdate();
    // The list may hold more items than the table has rows. Such an index would read past the
    // table's end in RefreshDecideButton.
    if (m_selectedIndex >= std::ssize(KVO_System::Parameter()->Chara())) return;
    const bool isInUse = GetItemButtonSelected()->IsCheck();
    RefreshDecideButton(isInUse);
    RefreshPortrait(isInUse);
}

void KVO_UICharaChangePopup::RefreshDecideButton(bool a_isInUse) {
    const KVO_GlobalCommand* commands = KVO_System::GlobalCommand();
    // The character in use can be decided on only as a renewal, when it is time limited and the
    // period check fails. One in use without a time limit leaves both flags false, so the button
    // is off. Another character needs only a non-zero enabled value.
    const bool canRenew = a_isInUse && commands->IsCurrentCharaTimeLimit() && !commands->IsCharaChangeValidPreriod();
    const bool canChoose = !a_isInUse && KVO_System::Parameter()->Chara()[m_selectedIndex].enabled != 0;
    SetLabelTextKey(kDecideCaption, canRenew ? "TXT_CHARACHANGE_UPDATE" : "TXT_CHARACHANGE_DECIDE");
    const bool canDecide = canRenew || canChoose;
    if (m_decideButton->buttonEnabled() != canDecide) m_decideButton->SetButtonEnabled(canDecide);
}

void KVO_UICharaChangePopup::RefreshPortrait(bool a_isInUse) {
    // Index 2, for example, gives the picture UI_CharaChange_Image_2 and the name key
    // TXT_CHARACHANGE_CHARA_NAME_2.
    const std::string index = std::to_string(m_selectedIndex);
    const KVO_Localize* texts = KVO_System::Localize();
    m_spriteImage->SetArt("UI_CharaChange_Image_" + index);
    m_styleNameLabel->SetText(texts->GetText("TXT_CHARACHANGE_CHARA_NAME_" + index));
    m_styleInfoLabel->SetText(texts->GetText("TXT_CHARACHANGE_CHARA_MESSAGE_" + index));
    m_skillInfoLabel->SetText(texts->GetText("TXT_CHARACHANGE_CHARA_SKILL_" + index));

    const KVO_GlobalCommand* commands = KVO_System::GlobalCommand();
    std::string period = texts->GetText("TXT_CHARACHANGE_VALID_PERIOD_" + index);
    // The second line is not kept for the character in use: while the period check holds, the
    // other characters get it too.
    if (a_isInUse || commands->IsCharaChangeValidPreriod())
        period += "\n" + commands->GetCurrentCharaValidTimeStr(m_selectedIndex);
    m_validPeriodLabel->SetText(period);
}
