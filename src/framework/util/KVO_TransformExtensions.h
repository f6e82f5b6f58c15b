/*
 * Offers five groups of the same shape: world position, local position, local scale, world angles
 * and local angles. In each group, Set replaces and Add sums onto the present value, and a name
 * ending in X, Y or Z touches that axis and passes the other two back as they were read. The node
 * must not be null.
 */
#pragma once

#include <string_view>

#include "engine/core/Node.h"

/// Changes single axes of a node's transform. Angles are Euler degrees.
namespace KVO_TransformExtensions {

/// The node itself if it has the name, else the first descendant that has, depth first; null when there is none.
engine::Node* FindRecursively(engine::Node* a_node, std::string_view a_name);

// The node's rotation in the world, with the turns of its parents included.
engine::Vec3 EulerAngles(const engine::Node* a_node);

void SetPosition(engine::Node* a_node, float a_x, float a_y, float a_z);
void SetPositionX(engine::Node* a_node, float a_x);
void SetPositionY(engine::Node* a_node, float a_y);
void SetPositionZ(engine::Node* a_node, float a_z);
// To move on several axes, one call with three amounts does a single read and a single write.
void AddPosition(engine::Node* a_node, float a_x, float a_y, float a_z);
void AddPositionX(engine::Node* a_node, float a_x);
void AddPositionY(engine::Node* a_node, float a_y);
void AddPositionZ(engine::Node* a_node, float a_z);

// Measured from the parent; for a node without a parent this is normally the same as the world
// position.
void SetLocalPosition(engine::Node* a_node, float a_x, float a_y, float a_z);
void SetLocalPositionX(engine::Node* a_node, float a_x);
void SetLocalPositionY(engine::Node* a_node, float a_y);
void SetLocalPositionZ(engine::Node* a_node, float a_z);
void AddLocalPosition(engine::Node* a_node, float a_x, float a_y, float a_z);
void AddLocalPositionX(engine::Node* a_node, float a_x);
void AddLocalPositionY(engine::Node* a_node, float a_y);
void AddLocalPositionZ(engine::Node* a_node, float a_z);

// There is no world version of the scale: the parents' scales come on top of what is set here.
void SetLocalScale(engine::Node* a_node, float a_x, float a_y, float a_z);
void SetLocalScaleX(engine::Node* a_node, float a_x);
void SetLocalScaleY(engine::Node* a_node, float a_y);
void SetLocalScaleZ(engine::Node* a_node, float a_z);
// A negative amount shrinks an axis, and may take it through zero to a mirrored scale.
void AddLocalScale(engine::Node* a_node, float a_x, float a_y, float a_z);
void AddLocalScaleX(engine::Node* a_node, float a_x);
void AddLocalScaleY(engine::Node* a_node, float a_y);
void AddLocalScaleZ(engine::Node* a_node, float a_z);

// Sets the final rotation in the world, whatever the parents' turns are.
void SetEulerAngles(engine::Node* a_node, float a_x, float a_y, float a_z);
// To set more than one angle, prefer the version with three, which does not depend on the angles
// read back.
void SetEulerAnglesX(engine::Node* a_node, float a_x);
void SetEulerAnglesY(engine::Node* a_node, float a_y);
void SetEulerAnglesZ(engine::Node* a_node, float a_z);
void AddEulerAngles(engine::Node* a_node, float a_x, float a_y, float a_z);
void AddEulerAnglesX(engine::Node* a_node, float a_x);
void AddEulerAnglesY(engine::Node* a_node, float a_y);
void AddEulerAnglesZ(engine::Node* a_node, float a_z);

// Relative to the parent's rotation, so the node still turns along with its parent.
void SetLocalEulerAngles(engine::Node* a_node, float a_x, float a_y, float a_z);
void SetLocalEulerAnglesX(engine::Node* a_node, float a_x);
void SetLocalEulerAnglesY(engine::Node* a_node, float a_y);
void SetLocalEulerAnglesZ(engine::Node* a_node, float a_z);
void AddLocalEulerAngles(engine::Node* a_node, float a_x, float a_y, float a_z);
void AddLocalEulerAnglesX(engine::Node* a_node, float a_x);
void AddLocalEulerAnglesY(engine::Node* a_node, float a_y);
void AddLocalEulerAnglesZ(engine::Node* a_node, float a_z);

}  // namespace KVO_TransformExtensions
