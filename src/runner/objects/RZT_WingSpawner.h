#pragma once

#include "framework/Prelude.h"

namespace engine {
class BezierPath;
}  // namespace engine

class RZT_Wing;

/// Sets a pair of wings at the start of its path.
class RZT_WingSpawner : public Component {
public:
    static void Describe(Fields<RZT_WingSpawner>& a_fields);

    void OnStart() override;

private:
    Template m_wingPrefab;
    Ref<BezierPath> m_path;

    Ref<RZT_Wing> m_wing;
};
