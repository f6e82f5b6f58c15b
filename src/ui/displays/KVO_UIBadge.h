#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// A count of new items or of cleared daily missions, hidden while it is zero.
class KVO_UIBadge : public Component {
public:
    enum class Type {
        MissionClear,
        ItemAll,
        ItemTool,
        ItemMemory,
        ItemShilhouette,
        ItemCostume,
        ItemHairStyle,
        ItemAccessory
    };

    static void Describe(Fields<KVO_UIBadge>& a_fields);

    void Reflesh();

    void OnStart() override { Reflesh(); }
    void OnUpdate() override;

private:
    int Count() const;

    Type m_type = Type::MissionClear;
    /// Seconds between counts; a negative one leaves counting to callers.
    float m_updateTime = 1;
    Ref<Sprite> m_sprite;
    Ref<Label> m_uiLabel;
    float m_refleshTime = 0;
};
