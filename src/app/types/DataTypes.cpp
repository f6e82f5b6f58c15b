/*
 * Registers the framework's components for localization, saved data, sound, particles, adverts and
 * screen capture.
 */
#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"
#include "framework/adverts/KVO_Advertise.h"
#include "framework/adverts/KVO_VideoAds.h"
#include "framework/device/KVO_ScreenCapture.h"
#include "framework/localization/KVO_Font.h"
#include "framework/localization/KVO_LocalizeObjectSwitch.h"
#include "framework/particles/KVO_EffectEvent.h"
#include "framework/particles/KVO_ParticleEvent.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/sound/KVO_ResourcesList.h"
#include "framework/sound/KVO_SoundEvent.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"

using namespace engine;

void RegisterDataTypes() {
    RegisterComponents<KVO_Localize, KVO_Font, KVO_LocalizeObjectSwitch>();
    RegisterComponents<KVO_UserDataManager, KVO_LocalDataManager>();
    // KVO_SoundNode and KVO_AnimationNotify have no includes under their own names; they come in
    // with the other headers, as do KVO_Localize, KVO_Particle and KVO_AdMob in the calls around
    // this one.
    RegisterComponents<KVO_SoundManager, KVO_SoundNode, KVO_ResourcesList, KVO_SoundEvent, KVO_AnimationNotify>();
    RegisterComponents<KVO_ParticleManager, KVO_Particle, KVO_ParticleEvent, KVO_EffectEvent>();
    RegisterComponents<KVO_Advertise, KVO_AdMob, KVO_VideoAds, KVO_ScreenCapture>();
}
