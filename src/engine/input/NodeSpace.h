#pragma once

#include <optional>

#include "engine/core/Math.h"

/// Conversions between the screen and the coordinates of nodes.
namespace engine {

class Camera;
class Node;

/// Where the camera's ray through a screen point meets the node's plane; nothing when it is seen edge on or has no
/// area.
std::optional<Vec2> ScreenToNode(const Camera& a_camera, const Node& a_node, Vec2 a_screenPoint);

/// The upright bounds, in an ancestor's coordinates, of a rectangle in a node's. The ancestor's scale plays no part.
Rect BoundsInAncestor(const Node& a_node, const Rect& a_rect, const Node& a_ancestor);

}  // namespace engine
