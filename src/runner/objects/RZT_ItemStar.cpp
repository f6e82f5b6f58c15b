/*
 * Turns the star's sprite to the rotation of one shared transform before the base class moves the
 * pickup. IsUpdate limits this to stars in the activation zone or in flight.
 */
#include "runner/objects/RZT_ItemStar.h"

#include "engine/graphics/Sprite.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/objects/RZT_Item.h"

void RZT_ItemStar::Describe(Fields<RZT_ItemStar>& a_fields) {
    a_fields.Inherit<RZT_Item>();
    a_fields.Add("m_sprite", &RZT_ItemStar::m_sprite).Required();
}

void RZT_ItemStar::OnStep() {
    if (IsUpdate()) m_sprite->GetNode()->SetWorldRotation(RZT_VelkorSystem::StarTweenerTransform()->WorldRotation());
    RZT_Item::OnStep();
}
