/*
 * Shows one arts as a button: Setup keeps its row and fills the texts, and SetEnableSelected
 * colours the base image. Setup has to come first, since the colour is looked up through the kept
 * row.
 */
#include "battle/select/UIArtsSelectItem.h"

#include "battle/tables/BallGameRows.h"
#include "battle/ui/Lookups.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

namespace LQM::UI {

void UIArtsSelectItem::Describe(Fields<UIArtsSelectItem>& a_fields) {
    a_fields.Inherit<UIButton>();
    a_fields.Add("m_uiSubtitleText", &UIArtsSelectItem::m_uiSubtitleText).Required();
    a_fields.Add("m_uiRareRankText", &UIArtsSelectItem::m_uiRareRankText).Required();
    a_fields.Add("m_checkMark", &UIArtsSelectItem::m_checkMark).Required();
    a_fields.Add("m_baseImage", &UIArtsSelectItem::m_baseImage).Required();
    a_fields.Add("m_baseImageEnableColor", &UIArtsSelectItem::m_baseImageEnableColor);
    a_fields.Add("m_baseImageDisableColor", &UIArtsSelectItem::m_baseImageDisableColor);
    a_fields.Method("OnClick", &UIArtsSelectItem::OnClick);
}

void UIArtsSelectItem::Setup(const LMQ_List_ArtsParam& a_arts) {
    // Keeps the address and not a copy, so the row must outlive its use by this item.
    m_artsParam = &a_arts;
    m_uiRareRankText->SetText(NumberedText("TXT_ARTS_RARERANK_", a_arts.rare));
    m_uiSubtitleText->SetText(NumberedText("TXT_ARTS_NAME_", a_arts.id));
    SetEnableSelected(true);
}

void UIArtsSelectItem::SetEnableSelected(bool a_isSelected) {
    m_baseImage->SetColor(
        EntryAt(a_isSelected ? m_baseImageEnableColor : m_baseImageDisableColor, m_artsParam->equipType));
}

void UIArtsSelectItem::OnClick() {
    // The sound is all that happens here; the selection moves through the handler that the pop-up
    // adds to Clicked().
    ui::PlayCue("SE_ENTER");
}

}  // namespace LQM::UI
