#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/scene/Scene.h"

class KVO_Scene;

/// Changes scenes through a fade to black, and keeps the back log.
///
/// A request made while a change runs is dropped, and one for a scene that does not exist is logged and refused.
/// Either way it returns false and changes nothing.
class KVO_SceneManager : public engine::Component {
public:
    /// The empty scene that stands between two others.
    static constexpr const char* SceneToSceneName = "SceneTo";
    /// The usual fade-out.
    static constexpr float kFadeSeconds = 0.15f;

    /// Clears the back log.
    bool GotoScene(Scene a_scene, float a_fadeTime = kFadeSeconds);
    bool GotoScene(const std::string& a_name, float a_fadeTime = kFadeSeconds);
    /// Keeps the back log. Dropped when it names the current scene.
    bool NextScene(Scene a_scene, float a_fadeTime = kFadeSeconds);
    bool NextScene(const std::string& a_name, float a_fadeTime = kFadeSeconds);
    /// Goes home when there is nothing to go back to.
    void BackScene();
    void Reload();
    void GotoLogo() { GotoScene(Scene::Logo, 0); }

    /// From an accepted request until the next scene has been loaded.
    bool IsBusy() const { return m_isLoadLevelAsync; }
    /// A scene that had finished its set-up is being left, and the next one has not been created yet.
    bool IsLoading() const;

    /// 1 is the current scene, 2 the one before it; empty beyond the log.
    std::string GetSceneLog(int a_prevCount) const;
    KVO_Scene* GetCurrentScene() const;
    const std::string& GetLastSceneName() const { return m_lastSceneName; }
    const std::string& GetActiveSceneName() const;

    /// For KVO_Scene, when it is created.
    void AddCurrentSceneLog(KVO_Scene* a_scene);

private:
    bool CanEnter(const std::string& a_name) const;
    void Enter(std::string a_name, float a_fadeTime);
    engine::Task CoChange(float a_fadeTime);
    engine::Task CoAdvertBreak();

    std::string m_currentSceneName;
    engine::Ref<KVO_Scene> m_currentScene;
    std::string m_lastSceneName;
    std::vector<std::string> m_backLogScene;
    bool m_isLoadLevelAsync = false;
    bool m_wasLeftSceneSetup = false;
};
