#pragma once

#include "engine/graphics/SortGroup.h"

namespace engine {

/// A piece of UI that sorts, fades and changes layer as a whole.
class Panel : public SortGroup {
public:
    static void Describe(Fields<Panel>& a_fields);

    int Depth() const { return Order(); }
    void SetDepth(int a_depth) { SetOrder(a_depth); }

    /// This is the node's alpha. At 0 nothing in the panel is drawn or takes taps.
    float Alpha() const;
    void SetAlpha(float a_alpha);

    /// Moves the panel's node and everything below it.
    void SetLayer(int a_layer);
};

}  // namespace engine
