/*
 * Turns a chain of cubic segments into a table of world-space samples with running distances, and
 * answers length and position queries from it. Samples() builds the table on demand and rebuilds
 * it once the points change or the node's transform version differs. Distances add up straight
 * chords measured after the node's transform, so its scale counts.
 */
#include "engine/graphics/BezierPath.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 32;

Vec3 Cubic(Vec3 a_from, Vec3 a_out, Vec3 a_in, Vec3 a_to, float a_t) {
    const float rest = 1 - a_t;
    return rest * rest * rest * a_from + 3 * rest * a_t * (rest * a_out + a_t * a_in) + a_t * a_t * a_t * a_to;
}

}  // namespace

void BezierPath::Describe(Fields<BezierPath>& a_fields) {
    a_fields.Add("points", &BezierPath::m_points);
}

void BezierPath::SetPoints(std::vector<Vec3> a_points) {
    m_points = std::move(a_points);
    m_samples.clear();
}

float BezierPath::Length() const {
    return Samples().back().m_distance;
}

Vec3 BezierPath::PointAt(float a_distance) const {
    const std::vector<Sample>& samples = Samples();
    // Finds the first sample strictly farther than a_distance, so the one before it is at or short
    // of it. The divisor below is therefore above zero even where coinciding points repeat a
    // distance.
    const auto after = std::ranges::upper_bound(samples, a_distance, {}, &Sample::m_distance);
    if (after == samples.begin()) return samples.front().m_position;
    if (after == samples.end()) return samples.back().m_position;
    const Sample& before = after[-1];
    return glm::mix(before.m_position, after->m_position,
                    (a_distance - before.m_distance) / (after->m_distance - before.m_distance));
}

/// Parallel to the line between the point's neighbours, and scaled to the segment so that short ones do not loop.
Vec3 BezierPath::HandleAt(size_t a_index, float a_segmentLength) const {
    // An end point stands in for its missing neighbour; taking the maximum before subtracting
    // keeps index 0 from wrapping round.
    const Vec3 across =
        m_points[std::min(a_index + 1, m_points.size() - 1)] - m_points[std::max<size_t>(a_index, 1) - 1];
    return across == Vec3(0) ? across : glm::normalize(across) * a_segmentLength / 3.0f;
}

const std::vector<BezierPath::Sample>& BezierPath::Samples() const {
    const Node& node = *GetNode();
    if (!m_samples.empty() && m_sampledVersion == node.TransformVersion()) return m_samples;
    m_sampledVersion = node.TransformVersion();
    // One sample exists even without points, which Length() and PointAt() rely on.
    m_samples.assign(1, {node.LocalToWorld(m_points.empty() ? Vec3(0) : m_points.front()), 0});
    for (size_t index = 0; index + 1 < m_points.size(); ++index) {
        const Vec3 from = m_points[index];
        const Vec3 to = m_points[index + 1];
        const Vec3 out = from + HandleAt(index, glm::distance(from, to));
        const Vec3 in = to - HandleAt(index + 1, glm::distance(from, to));
        // Step 0 would repeat the previous segment's end: three points give 1 + 2 * 32 = 65
        // samples.
        for (int step = 1; step <= kSamplesPerSegment; ++step) {
            const Vec3 point =
                node.LocalToWorld(Cubic(from, out, in, to, static_cast<float>(step) / kSamplesPerSegment));
            m_samples.push_back(
                {point, m_samples.back().m_distance + glm::distance(m_samples.back().m_position, point)});
        }
    }
    return m_samples;
}

}  // namespace engine
