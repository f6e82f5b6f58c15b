#pragma once

#include "battle/hud/UIGaugeBase.h"

namespace engine {
class Button;
}

/// The tension bar, with a button that fires the player's special while it is held.
class UISpecialGauge : public UIGaugeBase {
public:
    static void Describe(Fields<UISpecialGauge>& a_fields);

    void Setup(Chara* a_chara);
    void OnClick() { m_isOnPointerEnter = true; }
    void OnPointerExit() { m_isOnPointerEnter = false; }

    void OnUpdate() override;

private:
    void UpdateBar();
    void FireSpecial();

    Ref<Button> m_button;
    std::vector<Ref<Node>> m_startDisableObjects;
    float m_currentTension = 0;
    bool m_isOnPointerEnter = false;
};
