#pragma once

#include "framework/Prelude.h"

struct LMQ_List_ArtsParam;

namespace engine {
class Label;
}

namespace LQM::UI {

class GradationController;

/// Describes an arts, marking where it is better or worse than another.
class UIArtsInfoWindow : public Component {
public:
    static void Describe(Fields<UIArtsInfoWindow>& a_fields);

    /// Without a previous arts nothing is marked; without a current one nothing changes.
    void SetArtsId(int a_currentArtsId, int a_prevArtsId);
    void Reflesh();
    const LMQ_List_ArtsParam* CurrentArtsParam() const { return m_currentArtsParam; }
    const LMQ_List_ArtsParam* PrevArtsParam() const { return m_prevArtsParam; }

private:
    /// The gain is above 0 for the better, and below it for the worse.
    void Tint(GradationController& a_gradient, float a_gain) const;

    Ref<Label> m_artsNameText;
    Ref<Label> m_rareRankText;
    Ref<Label> m_strengthCountText;
    Ref<Label> m_damageRateText;
    Ref<Label> m_tensionUpText;
    Ref<Label> m_skillNameText;
    Ref<Label> m_informationText;
    Ref<GradationController> m_strengthCountColor;
    Ref<GradationController> m_damageRateColor;
    Ref<GradationController> m_tensionUpColor;
    Color m_defaultParamColorUp;
    Color m_defaultParamColorBottom;
    Color m_upParamColorUp;
    Color m_upParamColorBottom;
    Color m_downParamColorUp;
    Color m_downParamColorBottom;
    const LMQ_List_ArtsParam* m_currentArtsParam = nullptr;
    const LMQ_List_ArtsParam* m_prevArtsParam = nullptr;
};

}  // namespace LQM::UI
