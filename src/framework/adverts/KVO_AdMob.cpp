#include "framework/adverts/KVO_AdMob.h"

using namespace engine;

Task KVO_AdMob::CoLoadBanner(FinishBannerCallback a_onFinish) {
    RequestBanner(a_onFinish);
    while (m_isLoadRequestBanner) co_await NextFrame();
}

Task KVO_AdMob::CoLoadInterstitial() {
    RequestInterstitial();
    while (m_isLoadRequestInterstitial) co_await NextFrame();
}

Task KVO_AdMob::CoLoadReward() {
    CreateAndLoadRewardedAd();
    while (m_isLoadRequestReward) co_await NextFrame();
}

void KVO_AdMob::ReportInterstitialLoaded(bool a_isLoaded) {
    m_isLoadRequestInterstitial = false;
    m_isLoadedInterstitial = a_isLoaded;
}

void KVO_AdMob::ReportRewardLoaded(bool a_isLoaded) {
    m_isLoadRequestReward = false;
    m_isLoadedReward = a_isLoaded;
}
