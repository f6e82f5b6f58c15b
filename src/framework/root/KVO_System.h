#pragma once

#include <string>
#include <string_view>

#include "engine/core/Template.h"

namespace engine {
class Camera;
}
namespace LQM {
class CameraPostEffect;
}
namespace LQM::UI {
class UIMouseCursor;
class UIOtherPopup;
class UISettingPopup;
}  // namespace LQM::UI

class KVO_Advertise;
class KVO_CharaManager;
class KVO_Fade;
class KVO_Font;
class KVO_GlobalCommand;
class KVO_LocalDataManager;
class KVO_Localize;
class KVO_Parameter;
class KVO_ParticleManager;
class KVO_ScenarioManager;
class KVO_SceneManager;
class KVO_SoundManager;
class KVO_SystemFilter;
class KVO_SystemTap;
class KVO_UICommon;
class KVO_UserDataManager;
class KVO_VideoAds;
class UIPausePopup;
class UIPopup;
class UISceneTitle;

/// The persistent root, through which every manager is reached. The first request makes it from its template.
class KVO_System : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_System>& a_fields);

    static KVO_System* Instance();
    /// Asks without making a root; for code that may run while the game shuts down.
    static bool Exists();

    static const KVO_Parameter* Parameter();
    static KVO_SceneManager* SceneManager();
    static KVO_GlobalCommand* GlobalCommand();
    static KVO_Fade* Fade();
    static KVO_Localize* Localize();
    static KVO_Font* Font();
    static KVO_UserDataManager* UserData();
    static KVO_LocalDataManager* LocalData();
    static KVO_SoundManager* Sound();
    static KVO_ParticleManager* Particle();
    static KVO_Advertise* Ad();
    static KVO_VideoAds* VideoAds();
    static KVO_CharaManager* CharaManager();
    static KVO_ScenarioManager* ScenarioManager();

    /// Null until the set-up has made it.
    static KVO_UICommon* UICommon();
    /// The parent of all UI that outlives scenes.
    static engine::Node* SystemUIRoot();
    static engine::Camera* SystemCamera();
    static KVO_SystemFilter* SystemFilter();
    static KVO_SystemTap* UISystemTap();

    // The battle's objects that outlive its scene.
    static ::UISceneTitle* UISceneTitle();
    static UIPopup* UICommonPopup();
    static UIPopup* UICommonMiddlePopup();
    static ::UIPausePopup* UIPausePopup();
    static LQM::UI::UISettingPopup* UISettingPopup();
    static LQM::UI::UIOtherPopup* OtherPopup();
    static LQM::UI::UIMouseCursor* UIMouseCursor();
    static LQM::CameraPostEffect* CameraMonoEffect();

    /// The version of this copy of the game, as its title shows it.
    static std::string Version();
    /// Gives the heroine her usual face again, for windows below the games that change what she shows.
    static void ResetHeroineFace();

    /// Logs an error when the condition is false, and nothing more.
    static void Assert(bool a_condition, std::string_view a_message);
    static void Assert(const void* a_reference) { Assert(a_reference != nullptr, "null reference"); }
    static bool IsReadyADS() { return false; }
    static engine::Task CoShowADS() { return {}; }

    /// Runs the one-time set-up, or ends at once when it has been run.
    engine::Task SetupAsync();
    bool IsReady() const { return m_isReady; }
    /// The resolution before any change of it.
    int DefaultScreenWidth() const { return m_defaultScreenSize.x; }
    int DefaultScreenHeight() const { return m_defaultScreenSize.y; }

    void OnCreate() override;
    void OnPause(bool a_isPaused) override;

private:
    engine::Task CoSetup();
    engine::Task CoSetupUICommon();
    void ApplySavedSettings();

    bool m_isReady = false;
    engine::Vec2i m_defaultScreenSize{};
    engine::Ref<engine::Node> m_systemUIRoot;
    engine::Ref<KVO_SceneManager> m_sceneManager;
    engine::Ref<KVO_GlobalCommand> m_globalCommand;
    engine::Ref<KVO_Localize> m_localize;
    engine::Ref<KVO_Fade> m_fade;
    engine::Ref<KVO_CharaManager> m_charaManager;
    engine::Template m_uiCommonPrefab;
    engine::Ref<KVO_UICommon> m_uiCommon;
    engine::Ref<KVO_UserDataManager> m_userDataManager;
    engine::Ref<KVO_LocalDataManager> m_localDataManager;
    engine::Ref<KVO_Advertise> m_advertise;
    engine::Ref<KVO_ScenarioManager> m_scenarioManager;
    engine::Ref<KVO_SoundManager> m_soundManager;
    engine::Ref<KVO_ParticleManager> m_particleManager;
    engine::Ref<KVO_Font> m_font;
    engine::Ref<engine::Camera> m_systemCamera;
    engine::Ref<KVO_SystemFilter> m_systemFilter;
    engine::Ref<::UISceneTitle> m_uiSceneTitle;
    engine::Ref<UIPopup> m_uiCommonPopup;
    engine::Ref<UIPopup> m_uiCommonMiddlePopup;
    engine::Ref<::UIPausePopup> m_uiPausePopup;
    engine::Ref<LQM::UI::UISettingPopup> m_uiSettingPopup;
    engine::Ref<KVO_SystemTap> m_uiSystemTap;
    engine::Ref<LQM::UI::UIMouseCursor> m_uiMouseCursor;
    engine::Ref<LQM::CameraPostEffect> m_cameraMonoEffect;
    engine::Ref<KVO_VideoAds> m_videoAds;
    engine::Ref<LQM::UI::UIOtherPopup> m_otherPopup;
};
