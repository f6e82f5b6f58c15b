/*
 * Reaches the header and the input block through the shared UI, so their state is common to the
 * scenes that use them. Once set-up is over the header opens and any block still up is lifted.
 */
#include "meta/MetaScene.h"

#include "engine/graphics/ParticleEmitter.h"
#include "framework/root/KVO_System.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

Task MetaScene::OnPostSetup() {
    KVO_System::UICommon()->Header()->Open();
    BlockInput(false);
    return {};
}

void MetaScene::HideHeader() {
    KVO_System::UICommon()->Header()->Invisible();
}

void MetaScene::BlockInput(bool a_isBlocked) {
    KVO_System::UICommon()->CollisionBlock()->SetActive(a_isBlocked);
}

void MetaScene::PlayWarm(ParticleEmitter& a_effect) {
    constexpr float kWarmUpSeconds = 100;
    a_effect.Play();
    a_effect.Simulate(kWarmUpSeconds);
}
