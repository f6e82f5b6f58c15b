#pragma once

#include "engine/core/Component.h"

namespace engine {

class ScrollView;

/// On the content of a scroll view: makes the view come to rest with one child of the content in its middle.
class CenterOnChild : public Component {
public:
    static void Describe(Fields<CenterOnChild>& a_fields);

    /// The child that is in the middle or on its way there; under the finger, the nearest. Null with no children.
    Node* Centered() const;
    /// Uses the spring strength of this moment; from 1000 up it takes no time. Null does nothing.
    void CenterOn(Node* a_child);

    float SpringStrength() const { return m_springStrength; }
    void SetSpringStrength(float a_strength) { m_springStrength = a_strength; }

    void OnCheck() override;

private:
    ScrollView* View() const;

    float m_springStrength = 12;
};

}  // namespace engine
