/*
 * Runs the advert flows as coroutines on top of KVO_AdMob. Each one requests an advert if none is
 * loaded and waits a limited time for it. The rewarded flow leaves its outcome in m_rewardState,
 * which the character flow reads to choose between granting, a notice and the failure callback.
 */
#include "framework/adverts/KVO_Advertise.h"

#include "engine/core/Core.h"
#include "framework/commands/Question.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/shared/KVO_UICommon.h"

using namespace engine;

namespace {

constexpr float kLoadTimeoutSeconds = 3;
constexpr float kFadeSeconds = 0.1f;
constexpr std::int64_t kRewardPeriodSeconds = 600;

void CountAdvertShown() {
    KVO_System::LocalData()->SubADCounter(KVO_Parameter::Shared().SystemParam().displayAdGameCount);
}

// Stores the moment the reward runs out, ten minutes from now, along with the character's index.
void GrantCharacter(int a_charaId) {
    const std::int64_t end = KVO_DateTime::AddSeconds(KVO_DateTime::UnixNow(), kRewardPeriodSeconds);
    KVO_System::UserData()->GetDate("PRM_DATE_REWARE_VALID_PERIOD")->SetValue(end);
    KVO_System::UserData()->GetInt("PRM_INT_CHARA_INDEX")->SetValue(a_charaId);
}

}  // namespace

void KVO_Advertise::Describe(Fields<KVO_Advertise>& a_fields) {
    a_fields.Add("m_admob", &KVO_Advertise::m_admob).Required();
}

// The member pointer lets one loop serve both kinds of advert. It returns at once if the advert is
// loaded, and otherwise after at most about three seconds of scaled time. It does not say which
// happened, so callers test the flag again.
Task KVO_Advertise::CoWaitForLoad(bool (KVO_AdMob::*a_isLoaded)() const) {
    for (float waited = 0; !(*m_admob.*a_isLoaded)() && waited < kLoadTimeoutSeconds; waited += Clock::Delta()) {
        co_await NextFrame();
    }
}

Task KVO_Advertise::CoShowRewardedAd() {
    m_rewardState = RewardStateType::Loading;
    m_isShowEnd = false;
    if (!m_admob->IsLoadedReward()) m_admob->CreateAndLoadRewardedAd();
    co_await CoWaitForLoad(&KVO_AdMob::IsLoadedReward);
    if (!m_admob->IsLoadedReward()) {
        m_rewardState = RewardStateType::FailureLoad;
        // Set on failure as well, so that code polling isShowEnd does not wait forever.
        m_isShowEnd = true;
        co_return;
    }

    co_await m_admob->CoShowRewardedAd();
    m_isShowEnd = true;
    m_admob->CreateAndLoadRewardedAd();
    CountAdvertShown();
    // Nothing suspends between the end of the show and this line, so code that polls isShowEnd on
    // a later frame finds the outcome settled.
    m_rewardState = m_admob->IsUserEarnedReward() ? RewardStateType::SuccessShow : RewardStateType::FailureShow;
}

Task KVO_Advertise::CoShowInterstitialAd() {
    m_isShowEnd = false;
    if (!m_admob->IsLoadedInterstitial()) m_admob->RequestInterstitial();
    co_await CoWaitForLoad(&KVO_AdMob::IsLoadedInterstitial);
    if (!m_admob->IsLoadedInterstitial()) co_return;

    m_isShowEnd = true;
    CountAdvertShown();
    co_await NextFrame();
    m_admob->RequestInterstitial();
}

// The callbacks are taken by value because they must outlive the suspensions below.
Task KVO_Advertise::CoCharaChangeRewarded(int a_changeCharaId, Callback a_successShow, Callback a_failureLoad,
                                          Callback a_failureShow) {
    KVO_System::UICommon()->CollisionBlock()->SetActive(true);
    co_await KVO_System::Fade()->CoBlackOut(kFadeSeconds);
    co_await CoShowRewardedAd();
    KVO_System::UICommon()->CollisionBlock()->SetActive(false);

    if (m_rewardState == RewardStateType::SuccessShow) {
        GrantCharacter(a_changeCharaId);
        if (a_successShow) a_successShow();
    } else if (m_rewardState == RewardStateType::FailureLoad) {
        // The three endings differ in order. Here the screen comes back before the notice, which
        // would otherwise open on black; after a failed show the callback runs while it is still
        // black.
        co_await KVO_System::Fade()->CoBlackIn(kFadeSeconds);
        co_await CoShowLoadFailure();
        if (a_failureLoad) a_failureLoad();
    } else {
        if (a_failureShow) a_failureShow();
        co_await KVO_System::Fade()->CoBlackIn(kFadeSeconds);
    }
}

Task KVO_Advertise::CoShowLoadFailure() {
    // The notice is a local of the coroutine, so it lives until the alert is answered.
    Question notice{"TXT_UI_REWARD_FAILURE_TITLE", "TXT_UI_REWARD_FAILURE_MESSAGE", "TXT_UI_REWARD_FAILURE_OK"};
    co_await notice.CoAlert();
}
