#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Base of the components that the walk over the scene has to notice, so that it needs one cast for each component.
class Visual : public Component {
public:
    enum class Role { Drawable, SortGroup, Material };

    Role VisualRole() const { return m_role; }

protected:
    explicit Visual(Role a_role) : m_role(a_role) {}

private:
    Role m_role;
};

}  // namespace engine
