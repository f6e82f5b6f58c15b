#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// Takes the game's analytics events. They go to the log; nothing leaves the machine.
class Analytics {
public:
    struct Event {
        std::string m_name;
        std::map<std::string, std::variant<int, std::string>> m_values;

        bool operator==(const Event&) const = default;
    };

    /// This run's service.
    static Analytics& Instance();

    void Send(Event a_event);
    const std::optional<Event>& LastEvent() const { return m_lastEvent; }

private:
    std::optional<Event> m_lastEvent;
};

}  // namespace engine
