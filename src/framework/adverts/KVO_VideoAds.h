#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdvertService.h"

/// Shows the battle's video and banner adverts through the advert service, when that has any.
class KVO_VideoAds : public engine::Component {
public:
    /// A video that the service does not have leaves the state at Ready.
    enum class State { Idle, Ready, Showing, Finished, Skipped, Failed };

    /// The game's number with the advert service, one for each store. The service is told the second.
    static constexpr const char* APPLE_APP_STORE_GAME_ID = "100001";
    static constexpr const char* GOOGLE_PLAY_STORE_GAME_ID = "100002";

    void OnStart() override;

    State CurrentState() const { return m_currentState; }
    void SetCurrentState(State a_state) { m_currentState = a_state; }

    engine::Task CoShowAd(std::string a_placementId);
    void HandleShowResult(engine::AdvertResult a_result);

    void ShowBannerAd(const std::string& a_placementId, engine::BannerPosition a_bannerPosition);
    engine::Task CoShowBannerAd(std::string a_placementId);
    void HideBannerAd();

private:
    State m_currentState = State::Idle;
    bool m_isShowEnd = false;
};
