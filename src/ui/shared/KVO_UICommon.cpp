/*
 * Creates the windows and displays that scenes share, keeps them across scene changes and hands
 * them out. OnCreate builds them from templates under the system UI root; CoSetup and most
 * accessors are of use only after that. A few members, such as the top line and the filter camera,
 * are set as fields instead. ResetForScene brings everything that may still be showing back to
 * rest, since these objects outlive the scene that opened them.
 */
#include "ui/shared/KVO_UICommon.h"

#include "framework/effects/KVO_CameraFilter.h"
#include "framework/root/KVO_System.h"
#include "ui/notices/KVO_UIIssue.h"
#include "ui/notices/KVO_UIMessageWindow.h"
#include "ui/notices/KVO_UIShortInfoWindow.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/talk/KVO_UIBalloon.h"
#include "ui/windows/KVO_UICharaChangePopup.h"
#include "ui/windows/KVO_UICommonAgreePopupWindow.h"
#include "ui/windows/KVO_UICommonGameMenuPopupWindow.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"
#include "ui/windows/KVO_UICommonRankChangePopupWindow.h"
#include "ui/windows/KVO_UICommonRulePopupWindow.h"
#include "ui/windows/KVO_UIStageSelectWindow.h"

namespace {

/// The stage-select window waits off the screen until its animation brings it in.
constexpr Vec3 kParkedPosition{10000, 0, 0};

// The member's type decides which component is fetched from the new object, so a call names only
// the member and its template. The parent matters: ResetForScene finds the windows by walking the
// children of this same root.
template <class Member>
void Make(Ref<Member>& a_member, const Template& a_template) {
    a_member = Instantiate<Member>(a_template, KVO_System::SystemUIRoot());
}

}  // namespace

void KVO_UICommon::Describe(Fields<KVO_UICommon>& a_fields) {
    a_fields.Add("m_filterCamera", &KVO_UICommon::m_filterCamera).Required();
    a_fields.Add("m_uiHeaderPrefab", &KVO_UICommon::m_uiHeaderPrefab).Required();
    a_fields.Add("m_uiCommonPopupPrefab", &KVO_UICommon::m_uiCommonPopupPrefab).Required();
    a_fields.Add("m_uiAgreePopupPrefab", &KVO_UICommon::m_uiAgreePopupPrefab).Required();
    a_fields.Add("m_uiOtherPopupPrefab", &KVO_UICommon::m_uiOtherPopupPrefab).Required();
    a_fields.Add("m_uiLicensePopupPrefab", &KVO_UICommon::m_uiLicensePopupPrefab).Required();
    a_fields.Add("m_uiCommonPopupRulePrefab", &KVO_UICommon::m_uiCommonPopupRulePrefab).Required();
    a_fields.Add("m_uiCommonPopupReleaseNotePrefab", &KVO_UICommon::m_uiCommonPopupReleaseNotePrefab).Required();
    a_fields.Add("m_uiCommonPopupGameMenuPrefab", &KVO_UICommon::m_uiCommonPopupGameMenuPrefab).Required();
    // Registered without Required, unlike the other fields here; OnCreate builds nothing from it.
    a_fields.Add("m_uiCommonPopupRankChangerPrefab", &KVO_UICommon::m_uiCommonPopupRankChangerPrefab);
    a_fields.Add("m_uiCommonPopupLanguagePrefab", &KVO_UICommon::m_uiCommonPopupLanguagePrefab).Required();
    a_fields.Add("m_uiCommonPopupDailyMissionPrefab", &KVO_UICommon::m_uiCommonPopupDailyMissionPrefab).Required();
    a_fields.Add("m_difficultySelectPrefab", &KVO_UICommon::m_difficultySelectPrefab).Required();
    a_fields.Add("m_uiCharaChangePopupPrefab", &KVO_UICommon::m_uiCharaChangePopupPrefab).Required();
    a_fields.Add("m_issuePrefab", &KVO_UICommon::m_issuePrefab).Required();
    a_fields.Add("m_balloonPrefab", &KVO_UICommon::m_balloonPrefab).Required();
    a_fields.Add("m_topInfoWindow", &KVO_UICommon::m_topInfoWindow).Required();
    a_fields.Add("m_uiShortInfoWindowSpawner", &KVO_UICommon::m_uiShortInfoWindowSpawner).Required();
    a_fields.Add("m_fpsWindowBase", &KVO_UICommon::m_fpsWindowBase).Required();
    a_fields.Add("m_collisionBlock", &KVO_UICommon::m_collisionBlock).Required();
}

void KVO_UICommon::OnCreate() {
    // Without this the node would go with its scene, and the references below with it. The system
    // UI root must exist by now, since Make puts the objects under it.
    GetNode()->KeepAcrossScenes();
    Make(m_uiHeader, m_uiHeaderPrefab);
    Make(m_uiCommonPopup, m_uiCommonPopupPrefab);
    Make(m_uiAgreePopup, m_uiAgreePopupPrefab);
    Make(m_uiOtherPopup, m_uiOtherPopupPrefab);
    Make(m_uiLicensePopup, m_uiLicensePopupPrefab);
    Make(m_uiCommonRulePopup, m_uiCommonPopupRulePrefab);
    Make(m_uiCommonReleaseNotePopup, m_uiCommonPopupReleaseNotePrefab);
    Make(m_uiCommonGameMenuPopup, m_uiCommonPopupGameMenuPrefab);
    Make(m_uiCommonLanguagePopup, m_uiCommonPopupLanguagePrefab);
    Make(m_uiCommonDailyMissionPopup, m_uiCommonPopupDailyMissionPrefab);
    Make(m_difficultySelect, m_difficultySelectPrefab);
    Make(m_uiCharaChangePopup, m_uiCharaChangePopupPrefab);
    Make(m_issue, m_issuePrefab);
    Make(m_balloon, m_balloonPrefab);
    // Possible only once Make has filled the member. The position is a world position, so the
    // parent's own placement does not shift it.
    m_difficultySelect->GetNode()->SetWorldPosition(kParkedPosition);
}

// Passes on the balloon's own task, so waiting for this means waiting for the balloon. It needs
// the balloon that OnCreate makes.
Task KVO_UICommon::CoSetup() {
    return m_balloon->CoSetup();
}

void KVO_UICommon::ResetForScene() {
    // Goes by component and not by a list of members, so a window added to OnCreate later is
    // dismissed without a change here. Only direct children of the root are looked at, and those
    // without a KVO_UIWindow are passed over.
    for (Node* member : KVO_System::SystemUIRoot()->Children()) {
        if (KVO_UIWindow* window = member->Get<KVO_UIWindow>()) window->Dismiss();
    }
    // The displays from here on are not windows of that kind, so the loop does not reach them and
    // each is reset by its own call. A new display of this sort needs its own line.
    m_issue->Deactive();
    m_filterCamera->Deactivate();
    m_topInfoWindow->Reset();
    // The notice comes from a spawner and can be null, unlike the members above.
    if (KVO_UIShortInfoWindow* notice = ShortInfoWindow()) notice->Reset();
}

// Takes the notice from its spawner on first use and remembers it. A null result is not
// remembered, so a call that comes too early does no harm: the next one asks the spawner again.
// The cast also gives null if the spawned object is of another class.
KVO_UIShortInfoWindow* KVO_UICommon::ShortInfoWindow() {
    if (!m_shortInfoWIndow)
        m_shortInfoWIndow = dynamic_cast<KVO_UIShortInfoWindow*>(m_uiShortInfoWindowSpawner->UIObject());
    return m_shortInfoWIndow;
}

// Like the accessors below, this lends a plain pointer; the object stays with this class, and
// callers must not delete it.
KVO_CameraFilter* KVO_UICommon::FilterCamera() const {
    return m_filterCamera;
}
KVO_UIHeader* KVO_UICommon::Header() const {
    return m_uiHeader;
}
KVO_UICommonPopupWindow* KVO_UICommon::CommonPopup() const {
    return m_uiCommonPopup;
}
KVO_UICommonAgreePopupWindow* KVO_UICommon::AgreePopup() const {
    return m_uiAgreePopup;
}
// Same class as CommonPopup but a separate object, so filling one leaves the contents of the other
// alone. LicensePopup is a third.
KVO_UICommonPopupWindow* KVO_UICommon::OtherPopup() const {
    return m_uiOtherPopup;
}
KVO_UICommonPopupWindow* KVO_UICommon::LicensePopup() const {
    return m_uiLicensePopup;
}
KVO_UICommonRulePopupWindow* KVO_UICommon::RulePopup() const {
    return m_uiCommonRulePopup;
}
// Shares its class with RulePopup but has a template and an object of its own.
KVO_UICommonRulePopupWindow* KVO_UICommon::ReleaseNote() const {
    return m_uiCommonReleaseNotePopup;
}
KVO_UICommonGameMenuPopupWindow* KVO_UICommon::GameMenuPopup() const {
    return m_uiCommonGameMenuPopup;
}
KVO_UICommonRankChangePopupWindow* KVO_UICommon::RankChangerPopup() const {
    return m_uiCommonRankChangerPopup;
}
KVO_UIComboBoxWindow* KVO_UICommon::LanguagePopup() const {
    return m_uiCommonLanguagePopup;
}
// A second object of the class that LanguagePopup returns, so the two keep separate choices.
KVO_UIComboBoxWindow* KVO_UICommon::DailyMissionPopup() const {
    return m_uiCommonDailyMissionPopup;
}
// The window is parked far off the screen by OnCreate, so making it active is not enough to see
// it; its animation has to bring it in.
KVO_UIStageSelectWindow* KVO_UICommon::DifficultySelect() const {
    return m_difficultySelect;
}
KVO_UICharaChangePopup* KVO_UICommon::CharaChangePopup() const {
    return m_uiCharaChangePopup;
}
// Both of its banners are off after creation and after ResetForScene; a caller picks one by type.
KVO_UIIssue* KVO_UICommon::Issue() const {
    return m_issue;
}
KVO_UIMessageWindow* KVO_UICommon::TopInfoWindow() const {
    return m_topInfoWindow;
}
// Returns the spawner itself, not what it spawns, in contrast to ShortInfoWindow.
KVO_UISpawnObject* KVO_UICommon::FPSWindowBase() const {
    return m_fpsWindowBase;
}
Node* KVO_UICommon::CollisionBlock() const {
    return m_collisionBlock;
}
KVO_UIBalloon* KVO_UICommon::Balloon() const {
    return m_balloon;
}
