#include "framework/scene/KVO_SceneManager.h"

#include <utility>

#include "engine/core/Core.h"
#include "engine/graphics/DrawPreparation.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Runtime.h"
#include "framework/adverts/KVO_AdMob.h"
#include "framework/adverts/KVO_Advertise.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/scene/KVO_Scene.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "ui/shared/KVO_UICommon.h"

using namespace engine;

namespace {

Task CoLoad(std::string a_sceneName) {
    TheWorld().LoadScene(a_sceneName);
    do {
        co_await EndOfFrame();
    } while (TheWorld().IsLoading());
}

/// Undoes what the last scene did to the speed, the sound and the effects.
void ResetPlayback() {
    Clock::SetTimeScale(1);
    KVO_SoundManager* sound = KVO_System::Sound();
    sound->StopSEAll();
    sound->SetVolumeBGM(1);
    sound->SetVolumeSE(1);
    KVO_System::Particle()->StopAll();
}

}  // namespace

bool KVO_SceneManager::GotoScene(Scene a_scene, float a_fadeTime) {
    return GotoScene(std::string(EnumName(a_scene)), a_fadeTime);
}

bool KVO_SceneManager::GotoScene(const std::string& a_name, float a_fadeTime) {
    if (!CanEnter(a_name)) return false;
    m_backLogScene.clear();
    Enter(a_name, a_fadeTime);
    return true;
}

bool KVO_SceneManager::NextScene(Scene a_scene, float a_fadeTime) {
    return NextScene(std::string(EnumName(a_scene)), a_fadeTime);
}

bool KVO_SceneManager::NextScene(const std::string& a_name, float a_fadeTime) {
    if (a_name == m_currentSceneName || !CanEnter(a_name)) return false;
    Enter(a_name, a_fadeTime);
    return true;
}

void KVO_SceneManager::BackScene() {
    if (m_isLoadLevelAsync) return;
    if (m_backLogScene.size() < 2) {
        Log::Info("BackScene is Nothing : ");
        KVO_GlobalCommand::GoHome();
        return;
    }
    // The scene that is entered logs itself again.
    std::string previous = GetSceneLog(2);
    m_backLogScene.resize(m_backLogScene.size() - 2);
    Enter(std::move(previous), kFadeSeconds);
}

void KVO_SceneManager::Reload() {
    if (!CanEnter(m_currentSceneName)) return;
    if (!m_backLogScene.empty()) m_backLogScene.pop_back();
    StartTask(CoChange(kFadeSeconds));
}

bool KVO_SceneManager::IsLoading() const {
    return m_isLoadLevelAsync && (m_currentScene ? m_currentScene->IsSetup() : m_wasLeftSceneSetup);
}

std::string KVO_SceneManager::GetSceneLog(int a_prevCount) const {
    if (a_prevCount < 1 || a_prevCount > std::ssize(m_backLogScene)) return {};
    return *(m_backLogScene.end() - a_prevCount);
}

KVO_Scene* KVO_SceneManager::GetCurrentScene() const {
    return m_currentScene;
}

const std::string& KVO_SceneManager::GetActiveSceneName() const {
    return TheWorld().ActiveSceneName();
}

void KVO_SceneManager::AddCurrentSceneLog(KVO_Scene* a_scene) {
    m_currentScene = a_scene;
    m_currentSceneName = GetActiveSceneName();
    m_backLogScene.push_back(m_currentSceneName);
}

bool KVO_SceneManager::CanEnter(const std::string& a_name) const {
    if (m_isLoadLevelAsync) return false;
    // Nothing would ever fade the empty scene in.
    if (a_name != SceneToSceneName && World::HasScene(a_name)) return true;
    Log::Error("there is no scene '{}' to enter", a_name);
    return false;
}

void KVO_SceneManager::Enter(std::string a_name, float a_fadeTime) {
    m_lastSceneName = std::exchange(m_currentSceneName, std::move(a_name));
    StartTask(CoChange(a_fadeTime));
}

Task KVO_SceneManager::CoChange(float a_fadeTime) {
    m_isLoadLevelAsync = true;
    co_await KVO_System::Fade()->CoBlackOut(a_fadeTime);
    // Nothing shows until the next scene fades in, which waits until its picture is ready (KVO_Scene::CoSetup).
    DrawPreparation::Limit();
    if (m_currentScene) co_await m_currentScene->CoEnd();
    m_wasLeftSceneSetup = m_currentScene && m_currentScene->IsSetup();
    co_await CoLoad(SceneToSceneName);

    KVO_System::GlobalCommand()->EndSceneFlows();
    co_await CoAdvertBreak();
    if (KVO_UICommon* shared = KVO_System::UICommon()) shared->ResetForScene();
    Assets().UnloadUnused();
    Texture::ReleaseIdle();
    co_await EndOfFrame();
    // The frame just ended showed at most what lies between scenes, so what it did not draw is the last scene's art.
    // Freed now, it does not lie beside the next scene's; what that scene shares comes back from its file when drawn.
    Texture::ReleaseIdle();
    Runtime::ReturnFreeMemory();
    ResetPlayback();
    // Its data and the art it names are read in this frame, which has little else to do, and not in the frame that
    // builds it.
    TheWorld().PrepareScene(m_currentSceneName);

    co_await CoLoad(m_currentSceneName);
    m_isLoadLevelAsync = false;
}

Task KVO_SceneManager::CoAdvertBreak() {
    const std::string_view runner = EnumName(Scene::Velkor);
    KVO_LocalDataManager* play = KVO_System::LocalData();
    KVO_System::Ad()->Admob()->DestroyBanner();
    if (m_currentSceneName == runner) play->AddADCounter(KVO_System::Parameter()->SystemParam().addPlayAdGameCount);
    if (m_lastSceneName == runner && play->CheckADCounter()) co_await KVO_System::Ad()->CoShowInterstitialAd();
}
