/*
 * Holds the flags through which advert flows and an advert source talk to each other. A request
 * raises a flag, and a report lowers it and records whether the load worked. The show calls do
 * nothing here.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"

/// Tracks which adverts are requested and which are loaded. The game ships with no advert source, so nothing ever
/// loads; a source would watch the requests and answer through the `Report` calls.
class KVO_AdMob : public engine::Component {
public:
    using FinishBannerCallback = std::function<void()>;

    void OnStart() override { CreateAndLoadRewardedAd(); }

    // Never raises the banner's request flag, so CoLoadBanner has nothing to wait for.
    void RequestBanner(const FinishBannerCallback& /*a_onFinish*/ = {}) { DestroyBanner(); }
    void DestroyBanner() { m_isLoadedBanner = false; }
    engine::Task CoLoadBanner(FinishBannerCallback a_onFinish = {});
    bool IsLoadedBanner() const { return m_isLoadedBanner; }

    void RequestInterstitial() { m_isLoadRequestInterstitial = true; }
    // Withdrawing the request also releases a CoLoadInterstitial that is waiting on it.
    void DestroyInterstitial() { m_isLoadRequestInterstitial = false; }
    engine::Task CoLoadInterstitial();
    void ShowInterstitial() {}
    engine::Task CoShowInterstitial() { return {}; }
    bool IsLoadedInterstitial() const { return m_isLoadedInterstitial; }

    // Only raises a flag, so asking again while a request is pending changes nothing.
    void CreateAndLoadRewardedAd() { m_isLoadRequestReward = true; }
    engine::Task CoLoadReward();
    void ShowRewardedAd() {}
    engine::Task CoShowRewardedAd() { return {}; }
    bool IsLoadRequestReward() const { return m_isLoadRequestReward; }
    bool IsLoadedReward() const { return m_isLoadedReward; }
    bool IsUserEarnedReward() const { return m_isUserEarnedReward; }

    void ReportInterstitialLoaded(bool a_isLoaded);
    void ReportRewardLoaded(bool a_isLoaded);
    // KVO_Advertise reads this as soon as its awaited show returns, so a source has to report
    // before then.
    void ReportRewardEarned(bool a_isEarned) { m_isUserEarnedReward = a_isEarned; }

private:
    bool m_isLoadRequestBanner = false;
    bool m_isLoadedBanner = false;
    bool m_isLoadRequestInterstitial = false;
    bool m_isLoadedInterstitial = false;
    bool m_isLoadRequestReward = false;
    bool m_isLoadedReward = false;
    bool m_isUserEarnedReward = false;
};
