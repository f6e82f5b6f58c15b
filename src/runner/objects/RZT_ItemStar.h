#pragma once

#include "framework/Prelude.h"
#include "runner/objects/RZT_Item.h"

namespace engine {
class Sprite;
}  // namespace engine

/// A star that turns in step with every other.
class RZT_ItemStar : public RZT_Item {
public:
    static void Describe(Fields<RZT_ItemStar>& a_fields);

    void OnStep() override;

private:
    Ref<Sprite> m_sprite;
};
