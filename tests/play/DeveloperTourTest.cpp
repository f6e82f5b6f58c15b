/*
 * Runs a scripted tour through the scenes frame by frame and compares the scenes it passed with
 * the script, then checks that malformed scripts are refused.
 */
#include <stdexcept>

#include "app/DeveloperTour.h"
#include "engine/core/World.h"
#include "support/GameTest.h"

namespace {

class DeveloperTourTest : public GameTest {};

TEST_F(DeveloperTourTest, VisitsEachSceneInTurnAndEnds) {
    DeveloperTour tour = DeveloperTour::Parse("0 Title Option Title");
    std::vector<std::string> visited;
    for (int frame = 0; !tour.IsDone(); ++frame) {
        ASSERT_LT(frame, 60 * 60) << "the tour stopped in " << TheWorld().ActiveSceneName();
        m_game.RunFrames();
        tour.AfterFrame();
        const std::string& scene = TheWorld().ActiveSceneName();
        // Notes a scene only when it changes, so the second visit to Title still counts.
        if (visited.empty() || visited.back() != scene) visited.push_back(scene);
    }
    // SceneTo is dropped wherever it was passed between two scenes.
    std::erase(visited, "SceneTo");
    EXPECT_EQ(visited, (std::vector<std::string>{"Logo", "Title", "Option", "Title"}));
}

TEST_F(DeveloperTourTest, RefusesWhatIsNoTour) {
    for (const char* text : {"", "Title Home", "-1 Title", "2", "2 Title Nowhere"}) {
        EXPECT_THROW(DeveloperTour::Parse(text), std::invalid_argument) << text;
    }
}

}  // namespace
