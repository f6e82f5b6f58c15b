#pragma once

#include "battle/hud/UIGaugeBase.h"

/// The life bar. It tells its animator how hard the last hit was.
class UILifeGauge : public UIGaugeBase {
public:
    static void Describe(Fields<UILifeGauge>& a_fields);

    /// The bar then fills up from empty.
    void Setup(Chara* a_chara);

    void OnUpdate() override;

private:
    /// Marks the life below which the zone can be entered.
    Ref<Sprite> m_enableZoneMemori;
    float m_enableZoneMrmoriMin = -556;
    float m_enableZoneMrmoriMax = 1410;
    float m_currentParam = 0;
};
