/*
 * Writes the name and rank of an arts to two labels; a special is first turned into the arts it
 * belongs to.
 */
#include "battle/select/UICharaSelectArtsItem.h"

#include "battle/system/OmbristSystem.h"
#include "battle/tables/BallGameRows.h"
#include "battle/ui/Lookups.h"
#include "engine/text/Label.h"

using LQM::UI::NumberedText;

void UICharaSelectArtsItem::Describe(Fields<UICharaSelectArtsItem>& a_fields) {
    a_fields.Add("m_nameText", &UICharaSelectArtsItem::m_nameText).Required();
    a_fields.Add("m_rareRankText", &UICharaSelectArtsItem::m_rareRankText).Required();
}

void UICharaSelectArtsItem::SetupArts(int a_artsId) {
    const LMQ_List_ArtsParam* arts = LQM::OmbristSystem::Instance()->GetArtsParam(a_artsId);
    m_nameText->SetText(NumberedText("TXT_ARTS_NAME_", a_artsId));
    // An unknown id clears the rank, so that of the arts shown before does not remain.
    m_rareRankText->SetText(arts ? NumberedText("TXT_ARTS_RARERANK_", arts->rare) : "");
}

void UICharaSelectArtsItem::SetupSpecial(int a_specialId) {
    // Equal to the id that the character pop-up passes for an arts slot without a saved entry.
    constexpr int kNoArts = -1;
    const LMQ_List_SpecialParam* special = LQM::OmbristSystem::Instance()->GetSpecialParam(a_specialId);
    SetupArts(special ? special->artsId : kNoArts);
}
