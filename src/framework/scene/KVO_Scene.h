#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node.h"

class KVO_ResourcesList;

/// Base of every screen: configures the header, starts the music and fades in, between two hooks for its own set-up.
class KVO_Scene : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_Scene>& a_fields);

    /// The whole set-up has finished, OnPostSetup included.
    bool IsSetup() const { return m_isSetup; }
    const std::string& QuestionKeyPrefix() const { return m_questionKeyPrefix; }

    /// An override calls this first.
    void OnCreate() override;
    /// Before the fade-in; every creation and start hook of the scene has run.
    virtual engine::Task OnPreSetup() { return {}; }
    /// After the fade-in.
    virtual engine::Task OnPostSetup() { return {}; }
    /// After the fade-out, before the scene is unloaded.
    virtual engine::Task CoEnd() { return {}; }
    /// When the scene is destroyed, which also happens when the game shuts down.
    virtual void CleanUp() {}
    void OnDestroy() override;

private:
    engine::Task CoSetup();
    void ConfigureHeader() const;
    void ShowSceneTitle() const;

    bool m_isSetup = false;
    engine::Ref<engine::Node> m_tempFallThrough;
    bool m_isEnableSceneTitle = false;
    std::string m_defaultSceneTitle;
    bool m_isEnableReturnButton = false;
    std::string m_returnButtonCommand;
    bool m_isEnableRankWindow = false;
    bool m_isEnableCreditWindow = false;
    bool m_isEnableStaminaWindow = false;
    bool m_isEnableQuestionButton = false;
    bool m_isEnableDailyMissionButton = false;
    bool m_isEnableGameSpeedButton = false;
    bool m_isEnableNextStageButton = false;
    bool m_isEnableShareButton = false;
    bool m_isEnableRestartButton = false;
    bool m_isEnableCharaChangeButton = false;
    engine::Vec2 m_sceneTitleOffset{};
    engine::Vec2 m_returnButtonOffset{};
    engine::Vec2 m_questionButtonOffset{};
    engine::Vec2 m_gameSpeedButtonOffset{};
    engine::Vec2 m_fpsOffset{};
    std::string m_questionKeyPrefix;
    std::string m_bgm = "BGM_DEFAULT";
    engine::Color m_fadeColor = engine::Color::Black();
    float m_fadeTime = 0.25f;
    /// Whether the art of its hidden parts reaches the GPU under the black too, before they are first shown.
    bool m_isHiddenArtPreparedAhead = true;
    engine::Ref<KVO_ResourcesList> m_resourcesList;
};
