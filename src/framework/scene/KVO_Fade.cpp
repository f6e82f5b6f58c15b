#include "framework/scene/KVO_Fade.h"

#include "engine/core/Core.h"
#include "engine/graphics/DrawPreparation.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr int kMaskOrder = 10000;
constexpr float kMaskScale = 100000;

}  // namespace

void KVO_Fade::Describe(Fields<KVO_Fade>& a_fields) {
    a_fields.Add("m_sprite", &KVO_Fade::m_sprite).Required();
}

void KVO_Fade::OnCreate() {
    Node* node = Node::Create("FadeMask", GetNode());
    node->SetLayer(Layers::Find("SystemUI"));
    node->SetLocalScale(Vec3(kMaskScale));
    m_mask = node->Add<Sprite>();
    m_mask->SetArt(m_sprite);
    m_mask->SetSize({1, 1});
    m_mask->SetOrder(kMaskOrder);
    // The game opens on black and fades its first scene in, as it does every later one. The very first frame only
    // shows the window, black; the next one prepares all that the first scene draws, behind the black, since nothing
    // moves on the screen yet that a long frame could stall.
    m_mask->SetColor(Color::Black());
    DrawPreparation::WithholdThisFrame();
}

Color KVO_Fade::MaskColor() const {
    return m_mask->GetColor();
}

Task KVO_Fade::CoFadeIn(float a_time, float a_r, float a_g, float a_b) {
    // From here on what is drawn shows, so each frame draws all of it again.
    DrawPreparation::Lift();
    return CoFade(a_time, {a_r, a_g, a_b}, 1, 0);
}

Task KVO_Fade::CoFadeOut(float a_time, float a_r, float a_g, float a_b) {
    return CoFade(a_time, {a_r, a_g, a_b}, 0, 1);
}

Task KVO_Fade::CoFade(float a_time, Color a_color, float a_fromAlpha, float a_toAlpha) {
    m_isFade = true;
    for (float elapsed = 0; elapsed < a_time; elapsed += Clock::Delta()) {
        m_mask->SetColor(a_color.WithAlpha(Lerp(a_fromAlpha, a_toAlpha, elapsed / a_time)));
        co_await NextFrame();
    }
    m_mask->SetColor(a_color.WithAlpha(a_toAlpha));
    m_isFade = false;
}
