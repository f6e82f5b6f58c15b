/*
 * Writes each event to the log as one line and keeps the latest for LastEvent.
 */
#include "engine/services/Analytics.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace engine {

Analytics& Analytics::Instance() {
    return RunLocal<Analytics>();
}

void Analytics::Send(Event a_event) {
    std::string line = a_event.m_name;
    // The map yields its values sorted by name: an event "win" with score 5 and level 2 reads "win
    // level=2 score=5".
    for (const auto& [name, value] : a_event.m_values) {
        line += " " + name + "=" + std::visit([](const auto& a_value) { return fmt::to_string(a_value); }, value);
    }
    Log::Info("Analytics event: {}", line);
    m_lastEvent = std::move(a_event);
}

}  // namespace engine
