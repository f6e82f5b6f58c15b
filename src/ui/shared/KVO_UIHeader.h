#pragma once

#include "ui/shared/KVO_UISpawnObject.h"

class KVO_UIButton;
class KVO_UISceneTitle;

/// The one header of the run: a set of widget slots that scenes and flows switch on and off.
class KVO_UIHeader : public Component {
public:
    static void Describe(Fields<KVO_UIHeader>& a_fields);

    void Open();
    void Close();
    /// Hides the bar at once.
    void Invisible();

    // The return button can slide out and in by itself, on a second animator layer.
    void OpenReturn();
    void CloseReturn();
    void InitReturnWeight();
    Task CoOpenReturn();

    // A widget of another type than its accessor's reads as null.
    KVO_UISceneTitle* UISceneTitle() const;
    KVO_UIButton* UIReturnButton() const;
    KVO_UIButton* UIGiveupButton() const;
    KVO_UIButton* UIRuleButton() const;
    KVO_UIButton* UIGameMenuButton() const;
    /// The game's say on its menu button. Even while the game allows it, the button takes no taps while a window is
    /// open, the scene is held still or a scene change is under way, for a tap would then open nothing, or a second
    /// menu over the first one's question; and it looks disabled whenever it takes none.
    void SetGameMenuEnabled(bool a_isEnabled);
    KVO_UIObject* UICredit() const { return m_uiCredit->UIObject(); }
    KVO_UIObject* UIStamina() const { return m_uiStamina->UIObject(); }
    KVO_UIObject* UIRank() const { return m_uiRank->UIObject(); }
    KVO_UIObject* UIRankChanger() const { return m_uiRankChanger->UIObject(); }
    KVO_UIObject* UIFinishSaved() const { return m_uiFinishSaved->UIObject(); }
    /// Shown whenever a save fails, as the save that is on disk stays as it was.
    KVO_UIObject* UINotSaved() const { return m_uiNotSaved->UIObject(); }
    KVO_UIObject* UIDailyMission() const { return m_uiDailyMission->UIObject(); }
    KVO_UIObject* UIMissionProgress() const { return m_uiMissionProgress->UIObject(); }
    KVO_UIObject* UIGameSpeed() const { return m_uiGameSpeed->UIObject(); }
    KVO_UIObject* UINextStageButton() const { return m_uiNextStageButton->UIObject(); }
    KVO_UIObject* UIShareButton() const { return m_uiShareButton->UIObject(); }
    KVO_UIObject* UIRestartButton() const { return m_uiRestartButton->UIObject(); }
    KVO_UIObject* UICharaChangeButton() const { return m_uiCharaChangeButton->UIObject(); }

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void SlideReturn(bool a_isOpen);
    void EnableGameMenu() const;

    Ref<KVO_UISpawnObject> m_uiSceneTitle;
    Ref<KVO_UISpawnObject> m_uiReturnButton;
    Ref<KVO_UISpawnObject> m_uiGiveupButton;
    Ref<KVO_UISpawnObject> m_uiRuleButton;
    Ref<KVO_UISpawnObject> m_uiGameMenuButton;
    Ref<KVO_UISpawnObject> m_uiCredit;
    Ref<KVO_UISpawnObject> m_uiStamina;
    Ref<KVO_UISpawnObject> m_uiRank;
    Ref<KVO_UISpawnObject> m_uiRankChanger;
    Ref<KVO_UISpawnObject> m_uiFinishSaved;
    Ref<KVO_UISpawnObject> m_uiNotSaved;
    Ref<KVO_UISpawnObject> m_uiDailyMission;
    Ref<KVO_UISpawnObject> m_uiMissionProgress;
    Ref<KVO_UISpawnObject> m_uiGameSpeed;
    Ref<KVO_UISpawnObject> m_uiNextStageButton;
    Ref<KVO_UISpawnObject> m_uiShareButton;
    Ref<KVO_UISpawnObject> m_uiRestartButton;
    Ref<KVO_UISpawnObject> m_uiCharaChangeButton;
    Ref<engine::Animator> m_animator;
    bool m_isGameMenuEnabled = true;
};
