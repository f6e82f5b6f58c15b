/*
 * Collider shapes are broken into convex circles and polygons, in metres and relative to the frame
 * that the caller's matrix leads to. BuildPieces makes them exact, without Box2D's skin around
 * polygons, and AreAlike compares that form to tell whether anything has changed. ForSolver turns
 * a copy into what the solver gets, so the exact pieces stay usable. IsGraze works on live
 * fixtures instead, and judges a contact by the polygons they hold.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

/// In metres. Far from the origin, a node's matrix is only this exact.
constexpr float kRoundingError = 5e-4f;
/// In metres. Box2D aborts on a polygon that has next to no area.
constexpr float kThinnestPolygon = 2.0f * b2_linearSlop;

bool IsNear(b2Vec2 a_first, b2Vec2 a_second) {
    return b2Distance(a_first, a_second) <= kRoundingError;
}

std::span<const b2Vec2> CornersOf(const b2PolygonShape& a_polygon) {
    return {a_polygon.m_vertices, static_cast<std::size_t>(a_polygon.m_count)};
}

b2CircleShape MakeCircle(b2Vec2 a_centre, float a_radius) {
    b2CircleShape circle;
    circle.m_p = a_centre;
    circle.m_radius = a_radius;
    return circle;
}

// Only the direction of a_up counts, since the half sizes already carry the scale: (0, 1) gives no
// turn and (-1, 0) a quarter turn to the left.
b2PolygonShape MakeBox(b2Vec2 a_centre, b2Vec2 a_up, float a_halfWidth, float a_halfHeight) {
    b2PolygonShape box;
    box.SetAsBox(a_halfWidth, a_halfHeight, a_centre, std::atan2(-a_up.x, a_up.y));
    // A new polygon shape comes with a skin, which would make the box larger than the collider.
    box.m_radius = 0.0f;
    return box;
}

// Normalize returns the length and leaves a unit vector, so the cross product is how far a point
// lies to the left of a line from the first point. The side from (0, 0) to (1, 0) and the point
// (0, 0.5) give 0.5, which is enough. Fewer than three points never pass.
bool SpansAnArea(std::span<const b2Vec2> a_points) {
    for (const b2Vec2& first : a_points) {
        for (const b2Vec2& second : a_points) {
            b2Vec2 side = second - a_points[0];
            if (side.Normalize() > kThinnestPolygon && b2Cross(side, first - a_points[0]) > kThinnestPolygon)
                return true;
        }
    }
    return false;
}

void AddPolygon(const Collider2D& a_collider, b2Vec2 a_centre, b2Vec2 a_right, b2Vec2 a_up,
                std::vector<Piece2D>& a_pieces) {
    std::array<b2Vec2, b2_maxPolygonVertices> corners{};
    const std::size_t count = std::min(a_collider.Points().size(), corners.size());
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 point = a_collider.Points()[index];
        corners[index] = a_centre + point.x * a_right + point.y * a_up;
    }
    if (!SpansAnArea(std::span(corners).first(count))) return;
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int32>(count));
    polygon.m_radius = 0.0f;
    a_pieces.emplace_back(polygon);
}

// With height 2 and radius 0.5, reach is 0.5: the circles sit 0.5 below and above the centre, with
// a box of 1 by 1 between them. A height of no more than twice the radius leaves a single circle.
void AddCapsule(b2Vec2 a_centre, b2Vec2 a_up, float a_radius, float a_height, std::vector<Piece2D>& a_pieces) {
    const float reach = std::max(a_height / 2.0f - a_radius, 0.0f);
    a_up.Normalize();
    a_pieces.emplace_back(MakeCircle(a_centre - reach * a_up, a_radius));
    if (reach < kThinnestPolygon) return;
    a_pieces.emplace_back(MakeBox(a_centre, a_up, a_radius, reach));
    a_pieces.emplace_back(MakeCircle(a_centre + reach * a_up, a_radius));
}

// Moves the sides inwards by one common distance, at most half the way from the centroid to the
// nearest side, so that a small polygon cannot turn inside out.
void Shrink(b2PolygonShape& a_polygon, float a_distance) {
    const int count = a_polygon.m_count;
    for (int index = 0; index < count; ++index) {
        const float depth = b2Dot(a_polygon.m_normals[index], a_polygon.m_vertices[index] - a_polygon.m_centroid);
        a_distance = std::min(a_distance, depth / 2.0f);
    }
    for (int index = 0; index < count; ++index) {
        const b2Vec2 before = a_polygon.m_normals[(index + count - 1) % count];
        const b2Vec2 after = a_polygon.m_normals[index];
        // With the normals (1, 0) and (0, 1) the dot product is 0, and the corner moves back by
        // a_distance on both axes. The sides stay parallel to what they were, so the normals
        // remain right.
        a_polygon.m_vertices[index] -= a_distance / (1.0f + b2Dot(before, after)) * (before + after);
    }
}

/// The lowest and the highest reach of a fixture's polygon along an axis.
std::pair<float, float> ExtentAlong(const b2Fixture& a_fixture, b2Vec2 a_axis) {
    std::pair extent(b2_maxFloat, -b2_maxFloat);
    for (const b2Vec2& corner : CornersOf(static_cast<const b2PolygonShape&>(*a_fixture.GetShape()))) {
        const float reach = b2Dot(a_fixture.GetBody()->GetWorldPoint(corner), a_axis);
        extent = {std::min(extent.first, reach), std::max(extent.second, reach)};
    }
    return extent;
}

bool ArePiecesAlike(const Piece2D& a_first, const Piece2D& a_second) {
    if (a_first.index() != a_second.index()) return false;
    if (const auto* first = std::get_if<b2CircleShape>(&a_first)) {
        const auto& second = std::get<b2CircleShape>(a_second);
        return IsNear(first->m_p, second.m_p) && std::abs(first->m_radius - second.m_radius) <= kRoundingError;
    }
    // A mirrored polygon lists its corners in another order.
    return std::ranges::is_permutation(CornersOf(std::get<b2PolygonShape>(a_first)),
                                       CornersOf(std::get<b2PolygonShape>(a_second)), IsNear);
}

}  // namespace

const b2Shape& AsShape(const Piece2D& a_piece) {
    return std::visit([](const b2Shape& a_shape) -> const b2Shape& { return a_shape; }, a_piece);
}

void BuildPieces(const Collider2D& a_collider, const Mat4& a_toFrame, std::vector<Piece2D>& a_pieces) {
    a_pieces.clear();
    const b2Vec2 centre = ToMetres(a_toFrame * Vec4(a_collider.Offset(), 0.0f, 1.0f));
    const b2Vec2 right = ToMetres(a_toFrame[0]);
    const b2Vec2 up = ToMetres(a_toFrame[1]);
    // These lengths turn the collider's own units straight into metres: at a scale of 2, right is
    // 0.5 long and a radius of 4 becomes 2 metres.
    const Vec2 scale(right.Length(), up.Length());
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    switch (a_collider.GetShape()) {
        case Collider2D::Shape::Box: {
            const Vec2 half = glm::abs(a_collider.Size()) * scale / 2.0f;
            a_pieces.emplace_back(MakeBox(centre, up, half.x, half.y));
            break;
        }
        case Collider2D::Shape::Circle:
            // The piece stays a circle under an uneven scale, so the larger one decides.
            a_pieces.emplace_back(MakeCircle(centre, a_collider.Radius() * std::max(scale.x, scale.y)));
            break;
        case Collider2D::Shape::Capsule:
            AddCapsule(centre, up, a_collider.Radius() * scale.x, a_collider.Height() * scale.y, a_pieces);
            break;
        case Collider2D::Shape::Polygon: AddPolygon(a_collider, centre, right, up, a_pieces); break;
    }
}

Piece2D ForSolver(Piece2D a_piece, bool a_isOnBody) {
    // At rest, the skins of two shapes sink into each other by the slop.
    if (auto* polygon = std::get_if<b2PolygonShape>(&a_piece)) {
        // b2_polygonRadius is two slops. Two skins, less the slop they sink in, hold the cores
        // three slops apart, and that is what a body's polygon loses.
        polygon->m_radius = b2_polygonRadius;
        if (a_isOnBody) Shrink(*polygon, 2.0f * b2_polygonRadius - b2_linearSlop);
    } else if (a_isOnBody) {
        float& radius = std::get<b2CircleShape>(a_piece).m_radius;
        // A circle has no skin besides its radius, so it loses only the other shape's skin less
        // the slop. A tiny one keeps half its radius.
        radius = std::max(radius - (b2_polygonRadius - b2_linearSlop), radius / 2.0f);
    }
    return a_piece;
}

bool AreAlike(const std::vector<Piece2D>& a_first, const std::vector<Piece2D>& a_second) {
    return std::ranges::equal(a_first, a_second, ArePiecesAlike);
}

b2AABB BoundsOf(const std::vector<Piece2D>& a_pieces, const b2Transform& a_frame) {
    b2AABB bounds{a_frame.p, a_frame.p};
    for (const Piece2D& piece : a_pieces) {
        b2AABB ofPiece;
        AsShape(piece).ComputeAABB(&ofPiece, a_frame, 0);
        // The first piece replaces the starting value, so the frame's origin counts only when
        // there are no pieces.
        bounds.Combine(&piece == a_pieces.data() ? ofPiece : bounds, ofPiece);
    }
    return bounds;
}

// Compares how far both polygons reach along the touching face. When a box slides onto the next
// level floor, that face is the floor's side: the floor reaches from -1 to 0 and the box from 0 to
// 1, so they share no length.
bool IsGraze(const b2Contact& a_contact, const b2Manifold& a_manifold) {
    const b2Fixture& first = *a_contact.GetFixtureA();
    const b2Fixture& second = *a_contact.GetFixtureB();
    if (first.GetType() != b2Shape::e_polygon || second.GetType() != b2Shape::e_polygon) return false;
    const b2Fixture& faceOwner = a_manifold.type == b2Manifold::e_faceA ? first : second;
    const b2Vec2 alongFace = faceOwner.GetBody()->GetWorldVector(a_manifold.localNormal.Skew());
    const auto [firstLow, firstHigh] = ExtentAlong(first, alongFace);
    const auto [secondLow, secondHigh] = ExtentAlong(second, alongFace);
    return firstHigh <= secondLow || secondHigh <= firstLow;
}

std::optional<float> CastAgainst(const b2Shape& a_shape, const b2Transform& a_frame, const b2RayCastInput& a_line) {
    // Box2D's ray casts report no hit for a line that starts inside, so that case is settled
    // first.
    if (a_shape.TestPoint(a_frame, a_line.p1)) return 0.0f;
    b2RayCastOutput hit;
    if (a_shape.RayCast(&hit, a_line, a_frame, 0)) return hit.fraction;
    return std::nullopt;
}

}  // namespace engine
