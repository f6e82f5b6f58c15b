#pragma once

#include <box2d/box2d.h>

#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

// Turns 2D colliders into Box2D's shapes. This is the one place where world units become Box2D's metres.

namespace engine {

class Collider2D;

/// Box2D moves nothing by more than 2 metres in a step; at this scale that is 480 units a second.
constexpr float kMetresPerUnit = 0.25f;

inline b2Vec2 ToMetres(Vec2 a_units) {
    return {a_units.x * kMetresPerUnit, a_units.y * kMetresPerUnit};
}

inline Vec2 ToUnits(b2Vec2 a_metres) {
    return Vec2(a_metres.x, a_metres.y) / kMetresPerUnit;
}

/// A convex part of a collider.
using Piece2D = std::variant<b2CircleShape, b2PolygonShape>;

const b2Shape& AsShape(const Piece2D& a_piece);

/// Replaces the pieces by the collider's exact shape, taken through a matrix from its node's space to a frame.
void BuildPieces(const Collider2D& a_collider, const Mat4& a_toFrame, std::vector<Piece2D>& a_pieces);

/// The piece as the solver needs it. Box2D keeps a gap around polygons, so a body's piece is made smaller by that
/// gap: its true outline then rests on the ground instead of hovering.
Piece2D ForSolver(Piece2D a_piece, bool a_isOnBody);

/// Whether two shapes differ by no more than rounding does.
bool AreAlike(const std::vector<Piece2D>& a_first, const std::vector<Piece2D>& a_second);

b2AABB BoundsOf(const std::vector<Piece2D>& a_pieces, const b2Transform& a_frame);

/// Whether a contact between polygons is only their corners passing close by. Box2D takes that for a wall, which
/// would stop a box at the joint between two level floors.
bool IsGraze(const b2Contact& a_contact, const b2Manifold& a_manifold);

/// How far along a line it first meets the shape, from 0 to 1. A line that starts inside meets it at 0.
std::optional<float> CastAgainst(const b2Shape& a_shape, const b2Transform& a_frame, const b2RayCastInput& a_line);

}  // namespace engine
