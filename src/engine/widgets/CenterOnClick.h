#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerListener.h"

namespace engine {

/// On a row of a centring list: a click brings the row to the middle.
class CenterOnClick : public Component, public PointerListener {
public:
    static void Describe(Fields<CenterOnClick>&) {}

    void OnCreate() override;
    void OnClick() override;
};

}  // namespace engine
