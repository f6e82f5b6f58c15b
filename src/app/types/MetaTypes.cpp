/*
 * Registers one component for each of seven screens around the games, such as home, shop and
 * settings, each from its own folder.
 */
#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"
#include "meta/dressingroom/KVO_Dressing.h"
#include "meta/home/KVO_Home.h"
#include "meta/manual/KVO_Manual.h"
#include "meta/profile/KVO_Profile.h"
#include "meta/result/KVO_Result.h"
#include "meta/settings/KVO_Option.h"
#include "meta/shop/KVO_Shop.h"

using namespace engine;

void RegisterMetaTypes() {
    RegisterComponents<KVO_Home, KVO_Profile, KVO_Shop, KVO_Manual, KVO_Dressing, KVO_Option, KVO_Result>();
}
