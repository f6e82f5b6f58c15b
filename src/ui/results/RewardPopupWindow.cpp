/*
 * Writes the rows and the total that the reward pop-ups have in common. ShowRows does not add
 * anything up: the subclass passes its own sum to ShowTotal, because the money window also counts
 * a mission reward and lowers the total while it pays. Neither method keeps the amounts; they live
 * on only as label text.
 */
#include "ui/results/RewardPopupWindow.h"

#include "engine/text/Label.h"
#include "engine/widgets/Grid.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"

using namespace engine;

namespace {

std::string ReductionNote(int a_percent) {
    // The empty text is still written to the label, so a note from an earlier result does not
    // remain.
    if (a_percent == 0 || a_percent == 100) return {};
    // The number replaces the [Per] mark in the localized text, so each language can place it
    // freely.
    return KVO_System::Localize()->GetText("TXT_UI_RESULT_OFFPERCENT", {{"[Per]", std::to_string(a_percent)}});
}

}  // namespace

void RewardPopupWindow::Describe(Fields<RewardPopupWindow>& a_fields) {
    a_fields.Inherit<KVO_UICommonPopupWindow>();
    a_fields.Add("m_pointLabel", &RewardPopupWindow::m_pointLabel).Required();
    a_fields.Add("m_pointOffPerLabel", &RewardPopupWindow::m_pointOffPerLabel).Required();
    a_fields.Add("m_bonusBase", &RewardPopupWindow::m_bonusBase).Required();
    a_fields.Add("m_bonusNameLabel", &RewardPopupWindow::m_bonusNameLabel).Required();
    a_fields.Add("m_bonusLabel", &RewardPopupWindow::m_bonusLabel).Required();
    a_fields.Add("m_bonusOffPerLabel", &RewardPopupWindow::m_bonusOffPerLabel).Required();
    a_fields.Add("m_totalLabel", &RewardPopupWindow::m_totalLabel).Required();
    a_fields.Add("m_itemGrid", &RewardPopupWindow::m_itemGrid).Required();
}

// Sets only the name; whether the row is visible is decided in ShowRows, so the two may be called
// in either order.
void RewardPopupWindow::SetBonusTextKey(std::string_view a_textKey) {
    m_bonusNameLabel->SetText(KVO_System::Localize()->GetText(a_textKey));
}

void RewardPopupWindow::ShowRows(int a_point, int a_pointOffPer, int a_bonus, int a_bonusOffPer) {
    m_pointLabel->SetText(std::to_string(a_point));
    m_pointOffPerLabel->SetText(ReductionNote(a_pointOffPer));
    m_bonusBase->SetActive(a_bonus != 0);
    m_bonusLabel->SetText(std::to_string(a_bonus));
    m_bonusOffPerLabel->SetText(ReductionNote(a_bonusOffPer));
    // Arranged last, after the bonus row has been switched. KVO_UIResultPopupWindow switches its
    // own rows before it calls ShowRows, so they are settled by then too.
    m_itemGrid->Arrange();
}

void RewardPopupWindow::ShowTotal(int a_total) {
    m_totalLabel->SetText(std::to_string(a_total));
}
