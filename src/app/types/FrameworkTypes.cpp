/*
 * Registers the framework's core components: the system root, scenes and fades, global commands,
 * the logo and title, filters and small helpers.
 */
#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/effects/KVO_CameraFilter.h"
#include "framework/effects/KVO_SystemFilter.h"
#include "framework/effects/KVO_SystemTap.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/scene/KVO_GameScene.h"
#include "framework/scene/KVO_Scene.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/title/KVO_Logo.h"
#include "framework/title/KVO_Title.h"
#include "framework/util/KVO_ColliderScreenSizeFit.h"
#include "framework/util/KVO_MaterialOffsetScroll.h"
#include "framework/util/MarkerComponents.h"

using namespace engine;

void RegisterFrameworkTypes() {
    // KVO_ReleaseDisable, KVO_GlobalUI and KVO_TypewriterEffectUpdater have no includes under
    // their own names; they come in with the other headers, so check them before removing one that
    // looks unused.
    RegisterComponents<KVO_System, KVO_Scene, KVO_GameScene, KVO_SceneManager, KVO_Fade, KVO_GlobalCommand, KVO_Logo,
                       KVO_Title, KVO_CameraFilter, KVO_SystemFilter, KVO_SystemTap, KVO_MaterialOffsetScroll,
                       KVO_ColliderScreenSizeFit, KVO_ReleaseDisable, KVO_GlobalUI, KVO_TypewriterEffectUpdater>();
}
