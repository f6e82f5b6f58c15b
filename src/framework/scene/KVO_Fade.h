/*
 * Fades one full-screen mask by changing its alpha over time. The black and white variants pass a
 * fixed colour to CoFadeIn or CoFadeOut, and both of those run CoFade on the mask that OnCreate
 * builds.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/graphics/SpriteArt.h"

namespace engine {
class Sprite;
}

/// Covers the screen with a colour and uncovers it, in scaled time. A fade of no length acts at once.
class KVO_Fade : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_Fade>& a_fields);

    engine::Task CoFadeIn(float a_time, float a_r, float a_g, float a_b);
    engine::Task CoFadeOut(float a_time, float a_r, float a_g, float a_b);
    engine::Task CoBlackIn(float a_time) { return CoFadeIn(a_time, 0, 0, 0); }
    engine::Task CoBlackOut(float a_time) { return CoFadeOut(a_time, 0, 0, 0); }
    engine::Task CoWhiteIn(float a_time) { return CoFadeIn(a_time, 1, 1, 1); }
    engine::Task CoWhiteOut(float a_time) { return CoFadeOut(a_time, 1, 1, 1); }

    bool IsFade() const { return m_isFade; }
    engine::Color MaskColor() const;

    void OnCreate() override;

private:
    // Alpha runs linearly between the two ends: 0.25 s into a 0.5 s fade from 1 to 0 it is 0.5.
    engine::Task CoFade(float a_time, engine::Color a_color, float a_fromAlpha, float a_toAlpha);

    engine::SpriteArt m_sprite;
    engine::Ref<engine::Sprite> m_mask;
    bool m_isFade = false;
};
