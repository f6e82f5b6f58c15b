#pragma once

#include "engine/graphics/Sprite.h"
#include "framework/Prelude.h"

/// A sprite that is added to, or multiplied with, what lies behind it.
class CustomImage : public Sprite {
public:
    enum class BlendType { ADDITIVE, MULTIPLY };

    static void Describe(Fields<CustomImage>& a_fields) {
        a_fields.Inherit<Sprite>();
        a_fields.Add("_blendType", &CustomImage::m_blendType);
    }

    /// Its colour with the blend type packed into the alpha: the lower half adds and the upper half multiplies.
    Color color() const { return GetColor().WithAlpha((GetColor().a + static_cast<float>(m_blendType)) / 2); }

    void OnFieldsChanged() override {
        SetBlend(m_blendType == BlendType::ADDITIVE ? Blend::Additive : Blend::Multiply);
    }

private:
    BlendType m_blendType = BlendType::MULTIPLY;
};
