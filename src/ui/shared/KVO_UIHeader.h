#pragma once

#include "ui/shared/KVO_UISpawnObject.h"

class KVO_UIButton;
class KVO_UISceneTitle;

/// The one header of the run: a set of widget slots that scenes and flows switch on and off.
class KVO_UIHeader : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_UIHeader>& a_fields);

    void Open();
    void Close();
    /// Hides the bar at once.
    void Invisible();

    // The return button can slide out and in by itself, on a second animator layer.
    void OpenReturn();
    void CloseReturn();
    void InitReturnWeight();
    engine::Task CoOpenReturn();

    // A widget of another type than its accessor's reads as null.
    KVO_UISceneTitle* UISceneTitle() const;
    KVO_UIButton* UIReturnButton() const;
    KVO_UIButton* UIGiveupButton() const;
    KVO_UIButton* UIRuleButton() const;
    KVO_UIButton* UIGameMenuButton() const;
    KVO_UIObject* UICredit() const { return m_uiCredit->UIObject(); }
    KVO_UIObject* UIStamina() const { return m_uiStamina->UIObject(); }
    KVO_UIObject* UIRank() const { return m_uiRank->UIObject(); }
    KVO_UIObject* UIRankChanger() const { return m_uiRankChanger->UIObject(); }
    KVO_UIObject* UIFinishSaved() const { return m_uiFinishSaved->UIObject(); }
    KVO_UIObject* UIDailyMission() const { return m_uiDailyMission->UIObject(); }
    KVO_UIObject* UIMissionProgress() const { return m_uiMissionProgress->UIObject(); }
    KVO_UIObject* UIGameSpeed() const { return m_uiGameSpeed->UIObject(); }
    KVO_UIObject* UINextStageButton() const { return m_uiNextStageButton->UIObject(); }
    KVO_UIObject* UIShareButton() const { return m_uiShareButton->UIObject(); }
    KVO_UIObject* UIRestartButton() const { return m_uiRestartButton->UIObject(); }
    KVO_UIObject* UICharaChangeButton() const { return m_uiCharaChangeButton->UIObject(); }

    void OnCreate() override;
    void OnStart() override;

private:
    void SlideReturn(bool a_isOpen);

    engine::Ref<KVO_UISpawnObject> m_uiSceneTitle;
    engine::Ref<KVO_UISpawnObject> m_uiReturnButton;
    engine::Ref<KVO_UISpawnObject> m_uiGiveupButton;
    engine::Ref<KVO_UISpawnObject> m_uiRuleButton;
    engine::Ref<KVO_UISpawnObject> m_uiGameMenuButton;
    engine::Ref<KVO_UISpawnObject> m_uiCredit;
    engine::Ref<KVO_UISpawnObject> m_uiStamina;
    engine::Ref<KVO_UISpawnObject> m_uiRank;
    engine::Ref<KVO_UISpawnObject> m_uiRankChanger;
    engine::Ref<KVO_UISpawnObject> m_uiFinishSaved;
    engine::Ref<KVO_UISpawnObject> m_uiDailyMission;
    engine::Ref<KVO_UISpawnObject> m_uiMissionProgress;
    engine::Ref<KVO_UISpawnObject> m_uiGameSpeed;
    engine::Ref<KVO_UISpawnObject> m_uiNextStageButton;
    engine::Ref<KVO_UISpawnObject> m_uiShareButton;
    engine::Ref<KVO_UISpawnObject> m_uiRestartButton;
    engine::Ref<KVO_UISpawnObject> m_uiCharaChangeButton;
    engine::Ref<engine::Animator> m_animator;
};
