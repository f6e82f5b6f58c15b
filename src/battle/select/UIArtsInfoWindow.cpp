/*
 * Fills the window with the name, rank, skills and figures of one arts, and marks how three of the
 * figures differ from another's. SetArtsId looks up both rows and keeps pointers to them; Reflesh
 * works out each difference, adds an arrow to the text and has Tint pick the colours. The arrow
 * tells the direction of a change and the colour whether it helps, so a falling figure can have
 * the colours of a gain.
 */
#include "battle/select/UIArtsInfoWindow.h"

#include "battle/select/ArtsSlots.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/BallGameRows.h"
#include "battle/ui/Lookups.h"
#include "battle/visual/GradationController.h"

namespace LQM::UI {
namespace {

std::string_view Arrow(float a_change) {
    if (a_change == 0) return "";
    return a_change > 0 ? "↑" : "↓";
}

}  // namespace

void UIArtsInfoWindow::Describe(Fields<UIArtsInfoWindow>& a_fields) {
    using Window = UIArtsInfoWindow;
    a_fields.Add("m_artsNameText", &Window::m_artsNameText).Required();
    a_fields.Add("m_rareRankText", &Window::m_rareRankText).Required();
    a_fields.Add("m_strengthCountText", &Window::m_strengthCountText).Required();
    a_fields.Add("m_damageRateText", &Window::m_damageRateText).Required();
    a_fields.Add("m_tensionUpText", &Window::m_tensionUpText).Required();
    a_fields.Add("m_skillNameText", &Window::m_skillNameText).Required();
    a_fields.Add("m_informationText", &Window::m_informationText).Required();
    a_fields.Add("m_strengthCountColor", &Window::m_strengthCountColor).Required();
    a_fields.Add("m_damageRateColor", &Window::m_damageRateColor).Required();
    a_fields.Add("m_tensionUpColor", &Window::m_tensionUpColor).Required();
    a_fields.Add("m_defaultParamColorUp", &Window::m_defaultParamColorUp);
    a_fields.Add("m_defaultParamColorBottom", &Window::m_defaultParamColorBottom);
    a_fields.Add("m_upParamColorUp", &Window::m_upParamColorUp);
    a_fields.Add("m_upParamColorBottom", &Window::m_upParamColorBottom);
    a_fields.Add("m_downParamColorUp", &Window::m_downParamColorUp);
    a_fields.Add("m_downParamColorBottom", &Window::m_downParamColorBottom);
}

void UIArtsInfoWindow::SetArtsId(int a_currentArtsId, int a_prevArtsId) {
    m_currentArtsParam = OmbristSystem::Instance()->GetArtsParam(a_currentArtsId);
    m_prevArtsParam = OmbristSystem::Instance()->GetArtsParam(a_prevArtsId);
    Reflesh();
}

void UIArtsInfoWindow::Reflesh() {
    if (!m_currentArtsParam) return;
    const LMQ_List_ArtsParam& arts = *m_currentArtsParam;
    // Comparing the arts with itself makes all three differences 0, which gives no arrows and the
    // default colours.
    const LMQ_List_ArtsParam& previous = m_prevArtsParam ? *m_prevArtsParam : arts;
    m_artsNameText->SetText(NumberedText("TXT_ARTS_NAME_", arts.id));
    m_rareRankText->SetText(NumberedText("TXT_ARTS_RARERANK_", arts.rare));
    m_informationText->SetText(NumberedText("TXT_ARTS_INFO_", arts.id));
    m_skillNameText->SetText(ArtsSlots::SkillText(arts.skill));

    const float strengthChange = arts.strength - previous.strength;
    // The g format drops trailing zeros: a strength of 3.0 after 2.5 reads "3↑".
    m_strengthCountText->SetText(fmt::format("{:g}{}", arts.strength, Arrow(strengthChange)));
    Tint(*m_strengthCountColor, strengthChange);

    // Uses the unrounded rates, so 0.804 after 0.801 has an arrow although both read 80%.
    const float damageChange = arts.damagedRate - previous.damagedRate;
    m_damageRateText->SetText(fmt::format("{:.0f}%{}", arts.damagedRate * 100, Arrow(damageChange)));
    // A lower damage rate is the better one, hence the minus: going from 1.0 to 0.8 reads "80%↓"
    // in the colours of a gain.
    Tint(*m_damageRateColor, -damageChange);

    const auto tensionChange = static_cast<float>(arts.addTension - previous.addTension);
    m_tensionUpText->SetText(fmt::format("{}{}", arts.addTension, Arrow(tensionChange)));
    Tint(*m_tensionUpColor, tensionChange);
}

void UIArtsInfoWindow::Tint(GradationController& a_gradient, float a_gain) const {
    if (a_gain > 0) {
        a_gradient.SetColors(m_upParamColorUp, m_upParamColorBottom);
    } else if (a_gain < 0) {
        a_gradient.SetColors(m_downParamColorUp, m_downParamColorBottom);
    } else {
        // The default colours are set again too, or those of the arts shown before would remain.
        a_gradient.SetColors(m_defaultParamColorUp, m_defaultParamColorBottom);
    }
}

}  // namespace LQM::UI
