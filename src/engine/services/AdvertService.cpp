/*
 * Keeps one advert service for each run, starting with the plain one that has no adverts until
 * Replace installs a provider.
 */
#include "engine/services/AdvertService.h"

#include "engine/core/RunLocal.h"

namespace engine {

namespace {

struct CurrentAdverts {
    std::unique_ptr<AdvertService> m_service = std::make_unique<AdvertService>();
};

}  // namespace

std::string_view ToString(PlacementState a_state) {
    switch (a_state) {
        case PlacementState::Ready: return "Ready";
        case PlacementState::NotAvailable: return "NotAvailable";
        case PlacementState::Waiting: return "Waiting";
    }
    return {};
}

AdvertService& AdvertService::Instance() {
    return *RunLocal<CurrentAdverts>().m_service;
}

// Destroys the former service, so references obtained from Instance earlier must not be used
// afterwards. Instance dereferences the new one unchecked, so it must not be null.
void AdvertService::Replace(std::unique_ptr<AdvertService> a_service) {
    RunLocal<CurrentAdverts>().m_service = std::move(a_service);
}

}  // namespace engine
