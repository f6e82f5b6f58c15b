#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// A smooth curve of cubic segments through a list of points, measured by distance along it in the world.
class BezierPath : public Component {
public:
    static void Describe(Fields<BezierPath>& a_fields);

    /// In the node's coordinates.
    void SetPoints(std::vector<Vec3> a_points);

    float Length() const;
    /// The world point that far along; it stops at both ends.
    Vec3 PointAt(float a_distance) const;

    void OnFieldsChanged() override { m_samples.clear(); }

private:
    struct Sample {
        Vec3 m_position;
        float m_distance;
    };

    const std::vector<Sample>& Samples() const;
    Vec3 HandleAt(size_t a_index, float a_segmentLength) const;

    std::vector<Vec3> m_points;
    mutable std::vector<Sample> m_samples;
    mutable uint32_t m_sampledVersion = 0;
};

}  // namespace engine
