#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

enum class AdvertResult { Failed, Skipped, Finished };
enum class PlacementState { Ready, NotAvailable, Waiting };
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

std::string_view ToString(PlacementState a_state);

/// Video and banner adverts. This class has no advert source and is never ready; a provider overrides it.
class AdvertService {
public:
    using ResultCallback = std::function<void(AdvertResult)>;

    /// This run's service.
    static AdvertService& Instance();
    /// Puts another service in its place for the rest of the run.
    static void Replace(std::unique_ptr<AdvertService> a_service);

    virtual ~AdvertService() = default;

    virtual void Initialize(std::string_view /*a_gameId*/, bool /*a_isTestMode*/) {}
    virtual bool IsReady() const { return false; }
    virtual PlacementState StateOf(std::string_view /*a_placement*/) const { return PlacementState::NotAvailable; }
    bool IsPlacementReady(std::string_view a_placement) const { return StateOf(a_placement) == PlacementState::Ready; }

    /// Calls back exactly once, possibly before it returns.
    virtual void ShowVideo(std::string_view /*a_placement*/, ResultCallback a_onResult) {
        a_onResult(AdvertResult::Failed);
    }

    virtual void SetBannerPosition(BannerPosition /*a_position*/) {}
    virtual void LoadBanner(std::string_view /*a_placement*/) {}
    virtual bool IsBannerLoaded() const { return false; }
    virtual void ShowBanner(std::string_view /*a_placement*/) {}
    virtual void HideBanner() {}
};

}  // namespace engine
