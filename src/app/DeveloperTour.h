#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

/// Has the real game visit scenes by itself, so that a player's process can be measured from outside while every
/// frame is drawn and heard as in play. A developer asks for it with SORUNA_TOUR="SECONDS SCENE...": once the game
/// has started up, it goes to each scene in turn as a button would, stays there that long in wall time after the
/// scene has loaded, and at the end of the last stay reports the moment "toured" and stays on. It reports each arrival
/// too, as "arrived-" and the scene's name, so that what a scene costs can be told from the one before. No player
/// sees it.
class DeveloperTour {
public:
    /// Nothing when the variable is not set. Throws std::invalid_argument when it is set but is no tour.
    static std::optional<DeveloperTour> FromEnvironment();
    /// Reads "SECONDS SCENE...".
    static DeveloperTour Parse(const std::string& a_text);

    /// Called after each frame.
    void AfterFrame();
    bool IsDone() const { return m_next > m_scenes.size(); }

private:
    using Clock = std::chrono::steady_clock;

    DeveloperTour(std::chrono::duration<double> a_staySeconds, std::vector<std::string> a_scenes)
        : m_staySeconds(a_staySeconds), m_scenes(std::move(a_scenes)) {}

    std::chrono::duration<double> m_staySeconds;
    std::vector<std::string> m_scenes;
    /// The scene that the tour has asked for is the one before this.
    std::size_t m_next = 0;
    std::optional<Clock::time_point> m_arrivedAt;
};
