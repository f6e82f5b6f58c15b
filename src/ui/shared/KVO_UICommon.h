#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

class KVO_CameraFilter;
class KVO_UIBalloon;
class KVO_UICharaChangePopup;
class KVO_UIComboBoxWindow;
class KVO_UICommonAgreePopupWindow;
class KVO_UICommonGameMenuPopupWindow;
class KVO_UICommonPopupWindow;
class KVO_UICommonRankChangePopupWindow;
class KVO_UICommonRulePopupWindow;
class KVO_UIHeader;
class KVO_UIIssue;
class KVO_UIMessageWindow;
class KVO_UIShortInfoWindow;
class KVO_UISpawnObject;
class KVO_UIStageSelectWindow;

/// Owns the header, the windows and the notices that outlive scenes. Callers open and poll them by themselves.
class KVO_UICommon : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_UICommon>& a_fields);

    engine::Task CoSetup();
    /// Takes away what the last scene left on the screen: windows, the banner, the notices and the dimming.
    void ResetForScene();

    KVO_CameraFilter* FilterCamera() const;
    KVO_UIHeader* Header() const;
    KVO_UICommonPopupWindow* CommonPopup() const;
    KVO_UICommonAgreePopupWindow* AgreePopup() const;
    KVO_UICommonPopupWindow* OtherPopup() const;
    KVO_UICommonPopupWindow* LicensePopup() const;
    KVO_UICommonRulePopupWindow* RulePopup() const;
    KVO_UICommonRulePopupWindow* ReleaseNote() const;
    KVO_UICommonGameMenuPopupWindow* GameMenuPopup() const;
    /// Always null: the game makes no rank changer.
    KVO_UICommonRankChangePopupWindow* RankChangerPopup() const;
    KVO_UIComboBoxWindow* LanguagePopup() const;
    KVO_UIComboBoxWindow* DailyMissionPopup() const;
    KVO_UIStageSelectWindow* DifficultySelect() const;
    KVO_UICharaChangePopup* CharaChangePopup() const;
    KVO_UIIssue* Issue() const;
    KVO_UIMessageWindow* TopInfoWindow() const;
    KVO_UISpawnObject* FPSWindowBase() const;
    engine::Node* CollisionBlock() const;
    KVO_UIBalloon* Balloon() const;
    KVO_UIShortInfoWindow* ShortInfoWindow();

    void OnCreate() override;

private:
    engine::Template m_uiHeaderPrefab;
    engine::Template m_uiCommonPopupPrefab;
    engine::Template m_uiAgreePopupPrefab;
    engine::Template m_uiOtherPopupPrefab;
    engine::Template m_uiLicensePopupPrefab;
    engine::Template m_uiCommonPopupRulePrefab;
    engine::Template m_uiCommonPopupReleaseNotePrefab;
    engine::Template m_uiCommonPopupGameMenuPrefab;
    engine::Template m_uiCommonPopupRankChangerPrefab;
    engine::Template m_uiCommonPopupLanguagePrefab;
    engine::Template m_uiCommonPopupDailyMissionPrefab;
    engine::Template m_difficultySelectPrefab;
    engine::Template m_uiCharaChangePopupPrefab;
    engine::Template m_issuePrefab;
    engine::Template m_balloonPrefab;

    engine::Ref<KVO_CameraFilter> m_filterCamera;
    engine::Ref<KVO_UIHeader> m_uiHeader;
    engine::Ref<KVO_UICommonPopupWindow> m_uiCommonPopup;
    engine::Ref<KVO_UICommonAgreePopupWindow> m_uiAgreePopup;
    engine::Ref<KVO_UICommonPopupWindow> m_uiOtherPopup;
    engine::Ref<KVO_UICommonPopupWindow> m_uiLicensePopup;
    engine::Ref<KVO_UICommonRulePopupWindow> m_uiCommonRulePopup;
    engine::Ref<KVO_UICommonRulePopupWindow> m_uiCommonReleaseNotePopup;
    engine::Ref<KVO_UICommonGameMenuPopupWindow> m_uiCommonGameMenuPopup;
    engine::Ref<KVO_UICommonRankChangePopupWindow> m_uiCommonRankChangerPopup;
    engine::Ref<KVO_UIComboBoxWindow> m_uiCommonLanguagePopup;
    engine::Ref<KVO_UIComboBoxWindow> m_uiCommonDailyMissionPopup;
    engine::Ref<KVO_UIStageSelectWindow> m_difficultySelect;
    engine::Ref<KVO_UICharaChangePopup> m_uiCharaChangePopup;
    engine::Ref<KVO_UIIssue> m_issue;
    engine::Ref<KVO_UIMessageWindow> m_topInfoWindow;
    engine::Ref<KVO_UISpawnObject> m_fpsWindowBase;
    engine::Ref<engine::Node> m_collisionBlock;
    engine::Ref<KVO_UIBalloon> m_balloon;
    engine::Ref<KVO_UISpawnObject> m_uiShortInfoWindowSpawner;
    engine::Ref<KVO_UIShortInfoWindow> m_shortInfoWIndow;
};
