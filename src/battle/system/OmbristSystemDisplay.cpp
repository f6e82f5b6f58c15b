// The weather, the filters, the HUD's switches and the damage numbers.
#include "battle/character/CharaManager.h"
#include "battle/effects/CameraPostEffect.h"
#include "battle/effects/LQM_RainController.h"
#include "battle/effects/LQM_Shaker.h"
#include "battle/hud/UIDamageNumberEffect.h"
#include "battle/system/OmbristSystem.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/PointerRouter.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"

namespace LQM {
namespace {

using WeatherType = LMQ_List_WeatherDefine;

// Drives the look of a battle: background tint, weather, camera filters, shake, HUD animations,
// damage numbers and fades. SetWeather chooses the current entry of the weather list, and
// UpdateSpecialBack eases the background and clouds towards that entry's look or towards the
// special colour. SetupDamageNumberEffect has to run before PlayDamageNumberEffect shows anything,
// since it builds the map from particle to number display. The two fades are coroutines that
// redraw one shared image every frame.
constexpr std::string_view kDamageNumberEffect = "DamageNumberEffect";

// Covers a fraction of the remaining distance, so the change slows as it nears the target. With a
// factor of 0.1, a channel going from 0 to 1 reads 0.1, then 0.19. A null sprite is skipped, which
// lets a weather have no cloud image.
void BlendColor(Sprite* a_sprite, Color a_target, float a_factor) {
    if (a_sprite) a_sprite->SetColor(Lerp(a_sprite->GetColor(), a_target, a_factor));
}

}  // namespace

void OmbristSystem::UpdateSpecialBack() {
    if (!m_charaManager) return;
    const Weather& weather = m_weatherBackList.at(m_weatherIndex);
    const float factor = Clock::Delta() * m_uiSpecialBackChangeSpeed;
    const bool isSpecial = m_charaManager->IsZone() || m_charaManager->IsEnableSpecialSomeOne();
    BlendColor(m_uiSpecialBack, isSpecial ? m_uiSpecialBackColor : weather.m_defaultColor, factor);
    BlendColor(weather.m_cloudImage, isSpecial ? m_uiSpecialBackColor : Color::White(), factor);
}

// The index is at once the position in m_weatherBackList, the WeatherType and the animator's
// "Type", so the list must follow the order of the enum. The meaning of a_param depends on the
// type: Fine and Cloud scroll by x and y, the others take x as speed, and Rain also reads y as its
// strength and z as its angle.
void OmbristSystem::SetWeather(int a_index, Vec3 a_param) {
    const auto type = static_cast<WeatherType>(a_index);
    // Read before anything is changed, so an index out of range throws and leaves the current
    // weather as it was.
    Sprite* clouds = m_weatherBackList.at(a_index).m_cloudImage;
    m_weatherIndex = a_index;
    m_weatherAnimator->SetInt("Type", a_index);
    if (type != WeatherType::Fine && type != WeatherType::Cloud) {
        m_weatherAnimator->SetFloat("Speed", a_param[0]);
    } else if (clouds) {
        clouds->SetScroll(Vec2(a_param));
        clouds->SetTiles(Vec2(1));
    }

    m_weatherAnimator->SetBool("IsRain", type == WeatherType::Rain);
    if (type == WeatherType::Rain) {
        m_rainCtrl->SetRainSE(KVO_System::Sound()->PlaySE("SE_RAIN"));
        m_rainCtrl->SetRainValueSlider(a_param[1]);
        m_rainCtrl->SetRainAngleSlider(a_param[2]);
    } else {
        KVO_System::Sound()->StopSE("SE_RAIN");
    }
}

void OmbristSystem::SetWeatherFine(Vec2 a_uv) {
    Instance()->SetWeather(static_cast<int>(WeatherType::Fine), {a_uv, 0});
}

void OmbristSystem::SetWeatherRain(float a_cloudSpeed, float a_rainStrength) {
    Instance()->SetWeather(static_cast<int>(WeatherType::Rain), {a_cloudSpeed, a_rainStrength, 0});
}

void OmbristSystem::SetDisplayWeatherBack(bool a_enabled) {
    // Hides by scaling to zero, so the node stays active.
    m_weatherAnimator->GetNode()->SetLocalScale(Vec3(a_enabled ? 1 : 0));
}

void OmbristSystem::SetEnableSepiaFilter(bool a_enabled, float a_speed) {
    m_sepiaEffect->Fade(a_enabled ? 1 : 0, a_speed);
}

void OmbristSystem::SetEnableMonoFilter(bool a_enabled, float a_speed) {
    m_monoEffect->Fade(a_enabled ? 1 : 0, a_speed);
}

void OmbristSystem::Shaker(float a_force, float a_time) {
    m_shaker->Shake({0, a_force, 0}, a_time);
}

void OmbristSystem::SetEnableButtonAll(bool a_enabled) {
    PointerRouter::Shared().SetEnabled(a_enabled);
}

void OmbristSystem::SetHUD(bool a_enabled) {
    if (a_enabled) {
        m_uiAnimator->SetTrigger("PauseButtonIn");
        m_uiAnimator->SetTrigger("ScoreIn");
    } else {
        m_uiAnimator->SetTrigger("HUDOut");
    }
}

void OmbristSystem::SetLifeGauge(bool a_enabled) {
    m_uiAnimator->SetBool("LifeGauge", a_enabled);
}

void OmbristSystem::SetupDamageNumberEffect() {
    // The optional doubles as the "already set up" mark, so later calls do nothing.
    if (m_damageNumberEffectList) return;
    m_damageNumberEffectList.emplace();
    for (const KVO_Particle* effect : KVO_System::Particle()->GetParticleList(kDamageNumberEffect)) {
        m_damageNumberEffectList->emplace(effect,
                                          effect->GetNode()->GetBelow<UIDamageNumberEffect>(Search::IncludeInactive));
    }
}

void OmbristSystem::PlayDamageNumberEffect(int a_damage, Vec3 a_position) {
    if (!m_damageNumberEffectList) return;
    // When no particle is played the number is dropped. A particle that was not in the list at
    // setup makes at() throw.
    if (const KVO_Particle* effect = KVO_System::Particle()->Play(kDamageNumberEffect, a_position)) {
        m_damageNumberEffectList->at(effect)->SetDamage(a_damage);
    }
}

// Alpha climbs from 0: over 1 second with frames of 0.25 it is 0, 0.25, 0.5, 0.75. The image is
// left active afterwards. A time of zero skips the loop, and with it the division.
Task OmbristSystem::CoFadeOut(float a_time, Color a_color) {
    m_uiFadeImage->GetNode()->SetActive(true);
    for (float rest = a_time; rest > 0;) {
        m_uiFadeImage->SetColor(a_color.WithAlpha(1 - rest / a_time));
        rest -= Clock::Delta();
        co_await NextFrame();
    }
}

Task OmbristSystem::CoFadeIn(float a_time, Color a_color) {
    m_uiFadeImage->GetNode()->SetActive(true);
    for (float rest = a_time; rest > 0;) {
        m_uiFadeImage->SetColor(a_color.WithAlpha(rest / a_time));
        rest -= Clock::Delta();
        co_await NextFrame();
    }
    // Switching the image off removes whatever alpha the last step left.
    m_uiFadeImage->GetNode()->SetActive(false);
}

}  // namespace LQM
