/*
 * Each load coroutine makes its request, then suspends until the matching request flag is down. A
 * failed report lowers the flag too, so a finished wait does not mean a loaded advert; callers
 * check the loaded flag.
 */
#include "framework/adverts/KVO_AdMob.h"

using namespace engine;

Task KVO_AdMob::CoLoadBanner(FinishBannerCallback a_onFinish) {
    RequestBanner(a_onFinish);
    co_await WaitUntil([&] { return !m_isLoadRequestBanner; });
}

Task KVO_AdMob::CoLoadInterstitial() {
    RequestInterstitial();
    co_await WaitUntil([&] { return !m_isLoadRequestInterstitial; });
}

Task KVO_AdMob::CoLoadReward() {
    CreateAndLoadRewardedAd();
    co_await WaitUntil([&] { return !m_isLoadRequestReward; });
}

void KVO_AdMob::ReportInterstitialLoaded(bool a_isLoaded) {
    m_isLoadRequestInterstitial = false;
    m_isLoadedInterstitial = a_isLoaded;
}

void KVO_AdMob::ReportRewardLoaded(bool a_isLoaded) {
    m_isLoadRequestReward = false;
    m_isLoadedReward = a_isLoaded;
}
