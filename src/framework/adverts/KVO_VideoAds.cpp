/*
 * Shows video and banner adverts through the shared AdvertService. A video is a coroutine that
 * starts the advert and sleeps until the service's callback has recorded a result. Banners have
 * two ways in: one shows only what is already prepared, the other loads first when needed.
 */
#include "framework/adverts/KVO_VideoAds.h"

#include "engine/core/Core.h"

using namespace engine;

void KVO_VideoAds::OnStart() {
    AdvertService::Instance().Initialize(GOOGLE_PLAY_STORE_GAME_ID, false);
}

Task KVO_VideoAds::CoShowAd(std::string a_placementId) {
    m_currentState = State::Idle;
    if (!AdvertService::Instance().IsPlacementReady(a_placementId)) {
        m_currentState = State::Ready;
        co_return;
    }
    m_currentState = State::Showing;
    // Cleared before the call, so a result that arrives during ShowVideo itself is not wiped out.
    m_isShowEnd = false;
    // The callback holds a Ref and tests it, since the result may arrive after this component is
    // gone.
    AdvertService::Instance().ShowVideo(a_placementId, [self = Ref(this)](AdvertResult a_result) {
        if (self) self->HandleShowResult(a_result);
    });
    co_await WaitUntil([&] { return m_isShowEnd; });
}

void KVO_VideoAds::HandleShowResult(AdvertResult a_result) {
    switch (a_result) {
        case AdvertResult::Failed:
            m_currentState = State::Failed;
            Log::Error("The ad failed to be shown.");
            break;
        case AdvertResult::Skipped:
            m_currentState = State::Skipped;
            Log::Info("The ad was skipped before reaching the end.");
            break;
        case AdvertResult::Finished:
            m_currentState = State::Finished;
            Log::Info("The ad was successfully shown.");
            break;
    }
    // Comes after the state, and for every result, so the waiting CoShowAd always resumes with the
    // outcome in place.
    m_isShowEnd = true;
}

// Shows nothing unless both the service and this placement are ready; either refusal is only
// logged, and the caller is not told.
void KVO_VideoAds::ShowBannerAd(const std::string& a_placementId, BannerPosition a_bannerPosition) {
    AdvertService& service = AdvertService::Instance();
    if (!service.IsReady()) {
        Log::Warning("広告全体の準備が出来ていません");
        return;
    }
    const PlacementState state = service.StateOf(a_placementId);
    Log::Warning("{}の現在の状態 :{}", a_placementId, ToString(state));
    if (state != PlacementState::Ready) {
        Log::Warning("{}の準備が出来ていません。現在の状態 :{}", a_placementId, ToString(state));
        return;
    }
    service.SetBannerPosition(a_bannerPosition);
    service.ShowBanner(a_placementId);
}

// The id is taken by value because it is used again after the wait. The coroutine ends once the
// banner has been asked for, not when it is hidden.
Task KVO_VideoAds::CoShowBannerAd(std::string a_placementId) {
    if (AdvertService::Instance().IsBannerLoaded()) {
        Log::Warning("{}のロードが完了しています。", a_placementId);
    } else {
        Log::Info("{}のロードを行ないます。", a_placementId);
        AdvertService::Instance().LoadBanner(a_placementId);
        co_await WaitUntil([&] { return AdvertService::Instance().IsBannerLoaded(); });
        Log::Info("{}のロードが完了しました。", a_placementId);
    }
    Log::Info("{}の表示を行ないます。", a_placementId);
    AdvertService::Instance().ShowBanner(a_placementId);
}

void KVO_VideoAds::HideBannerAd() {
    AdvertService::Instance().HideBanner();
}
