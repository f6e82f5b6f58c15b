#pragma once

#include "engine/core/Component.h"

namespace engine {

class Sprite;

/// Shows a value from 0 to 1, left to right, by filling a sprite and moving a thumb.
class ProgressBar : public Component {
public:
    static void Describe(Fields<ProgressBar>& a_fields);

    float Value() const { return m_value; }
    virtual void SetValue(float a_value);

    void OnCreate() override { Show(); }
    void OnFieldsChanged() override { Show(); }

protected:
    /// The length of the thumb's way, which is centred on the node.
    float Length() const;

private:
    void Show();

    float m_value = 0;
    float m_length = 0;
    Ref<Sprite> m_fill;
    Ref<Node> m_thumb;
};

}  // namespace engine
