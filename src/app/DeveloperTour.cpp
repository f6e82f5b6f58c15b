/*
 * Turns the tour variable into a stay time and a checked list of scenes, then drives the game
 * through them frame by frame. m_next and m_arrivedAt carry the progress between frames, so
 * AfterFrame returns at once and never blocks the loop.
 */
#include "app/DeveloperTour.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/host/MomentReport.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"

using namespace engine;

std::optional<DeveloperTour> DeveloperTour::FromEnvironment() {
    const char* text = std::getenv("SORUNA_TOUR");
    if (!text) return {};
    return Parse(text);
}

DeveloperTour DeveloperTour::Parse(const std::string& a_text) {
    std::istringstream words(a_text);
    double seconds = 0;
    // Zero is accepted: a scene is then left on the same frame that reports its arrival.
    if (!(words >> seconds) || seconds < 0) {
        throw std::invalid_argument("SORUNA_TOUR wants the seconds to stay in each scene, then the scenes");
    }
    std::vector<std::string> scenes;
    for (std::string scene; words >> scene;) {
        if (!World::HasScene(scene)) throw std::invalid_argument("SORUNA_TOUR names no scene '" + scene + "'");
        scenes.push_back(scene);
    }
    if (scenes.empty()) throw std::invalid_argument("SORUNA_TOUR names no scenes");
    return {std::chrono::duration<double>(seconds), std::move(scenes)};
}

void DeveloperTour::AfterFrame() {
    if (IsDone() || !KVO_System::Exists() || !KVO_System::Instance()->IsReady()) return;
    const World& world = TheWorld();
    // With two scenes m_next goes 0, 1, 2 and then 3, where IsDone turns true. At 0 no scene has
    // been asked for yet, so there is no stay to wait out.
    if (m_next > 0) {
        // The stay counts from the first frame of the scene itself, after the fade out of the last one.
        if (world.IsLoading() || world.ActiveSceneName() != m_scenes[m_next - 1]) return;
        const Clock::time_point now = Clock::now();
        if (!m_arrivedAt) {
            m_arrivedAt = now;
            ReportMoment("arrived-" + m_scenes[m_next - 1]);
        }
        if (now - *m_arrivedAt < m_staySeconds) return;
    }
    // Cleared so that the next scene starts its own stay and reports its own arrival.
    m_arrivedAt.reset();
    if (m_next == m_scenes.size()) {
        // The extra step past the end makes IsDone true, so "toured" is reported once.
        ++m_next;
        ReportMoment("toured");
        return;
    }
    KVO_System::GlobalCommand()->Exec("GotoScene " + m_scenes[m_next++]);
}
