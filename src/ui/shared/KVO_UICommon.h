/*
 * Declares the component that keeps the shared UI objects and hands each one out through an
 * accessor. Its private part falls into two blocks: templates, then references to live objects.
 * Fifteen of the 21 references have a template in the first block, while the filter camera, the
 * top info window, the FPS base, the collision block, the short info window and its spawner have
 * none here. The window classes are only forward-declared, so a caller that uses one includes that
 * window's own header.
 */
#pragma once

#include "framework/Prelude.h"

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
class KVO_UICommon : public Component {
public:
    static void Describe(Fields<KVO_UICommon>& a_fields);

    // As a Task this can span several frames, so await it before relying on what it sets up.
    Task CoSetup();
    /// Takes away what the last scene left on the screen: windows, the banner, the notices and the dimming.
    void ResetForScene();

    KVO_CameraFilter* FilterCamera() const;
    KVO_UIHeader* Header() const;
    // This popup, OtherPopup and LicensePopup share one type, so the compiler won't notice when
    // one is used in place of another.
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
    // Hands out the spawner, not the widget it made. The widget is reached through the spawner's
    // UIObject(), which can be null.
    KVO_UISpawnObject* FPSWindowBase() const;
    Node* CollisionBlock() const;
    // Every caller gets the same balloon, so a page opened here replaces the one another caller is
    // showing.
    KVO_UIBalloon* Balloon() const;
    // Not const, unlike the other accessors, so it can't be called through a const KVO_UICommon.
    KVO_UIShortInfoWindow* ShortInfoWindow();

    void OnCreate() override;

private:
    Template m_uiHeaderPrefab;
    Template m_uiCommonPopupPrefab;
    Template m_uiAgreePopupPrefab;
    Template m_uiOtherPopupPrefab;
    Template m_uiLicensePopupPrefab;
    Template m_uiCommonPopupRulePrefab;
    Template m_uiCommonPopupReleaseNotePrefab;
    Template m_uiCommonPopupGameMenuPrefab;
    Template m_uiCommonPopupRankChangerPrefab;
    Template m_uiCommonPopupLanguagePrefab;
    Template m_uiCommonPopupDailyMissionPrefab;
    Template m_difficultySelectPrefab;
    Template m_uiCharaChangePopupPrefab;
    Template m_issuePrefab;
    Template m_balloonPrefab;

    Ref<KVO_CameraFilter> m_filterCamera;
    Ref<KVO_UIHeader> m_uiHeader;
    Ref<KVO_UICommonPopupWindow> m_uiCommonPopup;
    Ref<KVO_UICommonAgreePopupWindow> m_uiAgreePopup;
    Ref<KVO_UICommonPopupWindow> m_uiOtherPopup;
    Ref<KVO_UICommonPopupWindow> m_uiLicensePopup;
    Ref<KVO_UICommonRulePopupWindow> m_uiCommonRulePopup;
    Ref<KVO_UICommonRulePopupWindow> m_uiCommonReleaseNotePopup;
    Ref<KVO_UICommonGameMenuPopupWindow> m_uiCommonGameMenuPopup;
    Ref<KVO_UICommonRankChangePopupWindow> m_uiCommonRankChangerPopup;
    Ref<KVO_UIComboBoxWindow> m_uiCommonLanguagePopup;
    Ref<KVO_UIComboBoxWindow> m_uiCommonDailyMissionPopup;
    Ref<KVO_UIStageSelectWindow> m_difficultySelect;
    Ref<KVO_UICharaChangePopup> m_uiCharaChangePopup;
    Ref<KVO_UIIssue> m_issue;
    Ref<KVO_UIMessageWindow> m_topInfoWindow;
    Ref<KVO_UISpawnObject> m_fpsWindowBase;
    Ref<Node> m_collisionBlock;
    Ref<KVO_UIBalloon> m_balloon;
    Ref<KVO_UISpawnObject> m_uiShortInfoWindowSpawner;
    Ref<KVO_UIShortInfoWindow> m_shortInfoWIndow;
};
