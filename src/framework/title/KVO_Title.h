#pragma once

#include "engine/graphics/SpriteArt.h"
#include "framework/scene/KVO_Scene.h"

namespace engine {
class Animator;
class Label;
class Sprite;
}  // namespace engine

class KVO_UIButton;

/// The title screen: an opening that a tap skips, and then the start button that leads home.
class KVO_Title : public KVO_Scene {
public:
    static void Describe(engine::Fields<KVO_Title>& a_fields);

    void OnStart() override;
    engine::Task OnPreSetup() override;
    engine::Task OnPostSetup() override;
    void OnUpdate() override;
    void CleanUp() override;

private:
    static engine::Task OnClickStart();

    engine::Ref<KVO_UIButton> m_uiStartButton;
    engine::Ref<engine::Animator> m_animator;
    bool m_silhouetteMode = false;
    engine::Color m_silhouetteColor;
    engine::Ref<engine::Sprite> m_titleLogoSprite;
    engine::Ref<engine::Sprite> m_titleLogoEffectSprite;
    engine::SpriteArt m_titleLogoSpriteNameJP;
    engine::SpriteArt m_titleLogoSpriteNameEN;
    engine::Ref<engine::Label> m_versionLabel;
};
