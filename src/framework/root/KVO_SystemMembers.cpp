// What the root holds: how its template wires each member, and the accessor that hands it out.

#include "app/Installation.h"
#include "battle/effects/CameraPostEffect.h"
#include "battle/ui/UIMouseCursor.h"
#include "battle/ui/UIOtherPopup.h"
#include "battle/ui/UIPausePopup.h"
#include "battle/ui/UIPopup.h"
#include "battle/ui/UISceneTitle.h"
#include "battle/ui/UISettingPopup.h"
#include "engine/graphics/Camera.h"
#include "framework/adverts/KVO_Advertise.h"
#include "framework/adverts/KVO_VideoAds.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/effects/KVO_SystemFilter.h"
#include "framework/effects/KVO_SystemTap.h"
#include "framework/localization/KVO_Font.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "ui/shared/KVO_UICommon.h"

using namespace engine;

// Pairs each key with a pointer to the member it fills. Key and member must be changed together: a
// mix-up between two members of one type, such as the two common popups, still compiles.
void KVO_System::Describe(Fields<KVO_System>& a_fields) {
    a_fields.Add("m_systemUIRoot", &KVO_System::m_systemUIRoot).Required();
    a_fields.Add("m_sceneManager", &KVO_System::m_sceneManager).Required();
    a_fields.Add("m_globalCommand", &KVO_System::m_globalCommand).Required();
    a_fields.Add("m_localize", &KVO_System::m_localize).Required();
    a_fields.Add("m_fade", &KVO_System::m_fade).Required();
    a_fields.Add("m_charaManager", &KVO_System::m_charaManager).Required();
    // Only the prefab is wired here. UICommon() hands out m_uiCommon, a separate member that this
    // list leaves out, so wiring the prefab does not by itself fill it.
    a_fields.Add("m_uiCommonPrefab", &KVO_System::m_uiCommonPrefab).Required();
    a_fields.Add("m_userDataManager", &KVO_System::m_userDataManager).Required();
    a_fields.Add("m_localDataManager", &KVO_System::m_localDataManager).Required();
    a_fields.Add("m_advertise", &KVO_System::m_advertise).Required();
    a_fields.Add("m_scenarioManager", &KVO_System::m_scenarioManager).Required();
    a_fields.Add("m_soundManager", &KVO_System::m_soundManager).Required();
    a_fields.Add("m_particleManager", &KVO_System::m_particleManager).Required();
    a_fields.Add("m_font", &KVO_System::m_font).Required();
    a_fields.Add("m_systemCamera", &KVO_System::m_systemCamera).Required();
    a_fields.Add("m_systemFilter", &KVO_System::m_systemFilter).Required();
    a_fields.Add("m_uiSceneTitle", &KVO_System::m_uiSceneTitle).Required();
    a_fields.Add("m_uiCommonPopup", &KVO_System::m_uiCommonPopup).Required();
    a_fields.Add("m_uiCommonMiddlePopup", &KVO_System::m_uiCommonMiddlePopup).Required();
    a_fields.Add("m_uiPausePopup", &KVO_System::m_uiPausePopup).Required();
    a_fields.Add("m_uiSettingPopup", &KVO_System::m_uiSettingPopup).Required();
    a_fields.Add("m_uiSystemTap", &KVO_System::m_uiSystemTap).Required();
    a_fields.Add("m_uiMouseCursor", &KVO_System::m_uiMouseCursor).Required();
    a_fields.Add("m_cameraMonoEffect", &KVO_System::m_cameraMonoEffect).Required();
    a_fields.Add("m_videoAds", &KVO_System::m_videoAds).Required();
    a_fields.Add("m_otherPopup", &KVO_System::m_otherPopup).Required();
}

// Goes to the shared table and not through Instance(), so it needs no root. The result is the
// address of an object and never null, which lets callers such as KVO_GameScene::ChooseStageRow
// use it untested.
const KVO_Parameter* KVO_System::Parameter() {
    return &KVO_Parameter::Shared();
}
// Like the other member accessors, this dereferences Instance() without a test, so the root must
// exist first. KVO_Scene::OnCreate calls it before CoSetup awaits SetupAsync, so this member has
// to be set by then.
KVO_SceneManager* KVO_System::SceneManager() {
    return Instance()->m_sceneManager;
}
KVO_GlobalCommand* KVO_System::GlobalCommand() {
    return Instance()->m_globalCommand;
}
// KVO_SceneManager fades out through this object and KVO_Scene fades in through it. Both need the
// same one, since the black laid over the old scene is lifted by the new scene.
KVO_Fade* KVO_System::Fade() {
    return Instance()->m_fade;
}
KVO_Localize* KVO_System::Localize() {
    return Instance()->m_localize;
}
KVO_Font* KVO_System::Font() {
    return Instance()->m_font;
}
KVO_UserDataManager* KVO_System::UserData() {
    return Instance()->m_userDataManager;
}
// What one scene sets here is still there for the next, such as the current stage row and the
// serious-mode switch. That is why KVO_GameScene::ChooseStageRow checks the row it finds.
KVO_LocalDataManager* KVO_System::LocalData() {
    return Instance()->m_localDataManager;
}
// Between scenes KVO_SceneManager stops the sound effects and puts both volumes back to 1, so a
// scene can change the volumes without restoring them.
KVO_SoundManager* KVO_System::Sound() {
    return Instance()->m_soundManager;
}
// Effects played through this do not outlast a scene change: StopAll is called on it before the
// next scene loads.
KVO_ParticleManager* KVO_System::Particle() {
    return Instance()->m_particleManager;
}
// Every scene change takes the banner down through this, whether or not an interstitial follows,
// so it is needed even where no advert is shown.
KVO_Advertise* KVO_System::Ad() {
    return Instance()->m_advertise;
}
KVO_VideoAds* KVO_System::VideoAds() {
    return Instance()->m_videoAds;
}
KVO_CharaManager* KVO_System::CharaManager() {
    return Instance()->m_charaManager;
}
KVO_ScenarioManager* KVO_System::ScenarioManager() {
    return Instance()->m_scenarioManager;
}
// KVO_SceneManager::CoChange tests this for null before ResetForScene, while KVO_Scene uses it
// untested once CoSetup has awaited SetupAsync. Code that can run earlier needs the test too.
KVO_UICommon* KVO_System::UICommon() {
    return Instance()->m_uiCommon;
}
Node* KVO_System::SystemUIRoot() {
    return Instance()->m_systemUIRoot;
}
Camera* KVO_System::SystemCamera() {
    return Instance()->m_systemCamera;
}
KVO_SystemFilter* KVO_System::SystemFilter() {
    return Instance()->m_systemFilter;
}
KVO_SystemTap* KVO_System::UISystemTap() {
    return Instance()->m_uiSystemTap;
}
// The leading return type is looked up outside the class and so names the type; inside KVO_System
// the same name means this accessor. The title that KVO_Scene shows is another object, the
// header's KVO_UISceneTitle.
UISceneTitle* KVO_System::UISceneTitle() {
    return Instance()->m_uiSceneTitle;
}
UIPopup* KVO_System::UICommonPopup() {
    return Instance()->m_uiCommonPopup;
}
UIPopup* KVO_System::UICommonMiddlePopup() {
    return Instance()->m_uiCommonMiddlePopup;
}
UIPausePopup* KVO_System::UIPausePopup() {
    return Instance()->m_uiPausePopup;
}
LQM::UI::UISettingPopup* KVO_System::UISettingPopup() {
    return Instance()->m_uiSettingPopup;
}
LQM::UI::UIOtherPopup* KVO_System::OtherPopup() {
    return Instance()->m_otherPopup;
}
LQM::UI::UIMouseCursor* KVO_System::UIMouseCursor() {
    return Instance()->m_uiMouseCursor;
}
LQM::CameraPostEffect* KVO_System::CameraMonoEffect() {
    return Instance()->m_cameraMonoEffect;
}

// Reads no member, so it works without a root.
std::string KVO_System::Version() {
    return Installation::Version();
}

// Follows the manager to its chara without a null test, so a chara must exist by the time this is
// called.
void KVO_System::ResetHeroineFace() {
    KVO_System::CharaManager()->GetChara()->SetFaceTex(KVO_Define_CharaFaceTex::Default);
}
