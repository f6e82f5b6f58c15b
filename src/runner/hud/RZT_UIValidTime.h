#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class KVO_List_UserDataDate;

/// Shows how long a borrowed runner can still be played; it is invisible for any other.
class RZT_UIValidTime : public Component {
public:
    static void Describe(Fields<RZT_UIValidTime>& a_fields);

    void OnUpdate() override;

private:
    std::vector<Ref<Sprite>> m_spriteBase;
    Ref<Label> m_label;
    Ref<Node> m_animatedAlpha;
    Color m_validColor;
    Color m_invalidColor;

    KVO_List_UserDataDate* m_userData = nullptr;
};
