#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

class Driver;
class RZT_PlayerChara;

/// Plays the dash runner with one finger. It presses where its route says, and by reflex where she does not move on:
/// after a stop, in a slip and on a wall.
class RunnerBot {
public:
    /// Each press lasts from one column of the map (x) to another (y).
    using Route = std::vector<engine::Vec2>;

    /// From RunnerRoutes.yaml. A character without a route of its own takes the first character's.
    static Route RouteFor(int a_stageNum, int a_charaId = 0);
    /// Goes to the runner with this stage chosen, and waits until the intro is over. `a_runFrame` runs each frame of
    /// the way there, which by default the driver runs without drawing, with the work given done at its start.
    static void StartRun(Driver& a_driver, int a_stageNum,
                         const std::function<void(const std::function<void()>&)>& a_runFrame = {});

    explicit RunnerBot(Route a_route) : m_route(std::move(a_route)) {}

    /// Queues the input for the coming frame.
    void Steer(const Driver& a_driver);
    /// Until the run has ended, either way.
    void PlayToEnd(Driver& a_driver);

private:
    static bool NeedsReflex(const RZT_PlayerChara& a_runner);
    void SetFinger(bool a_isDown);

    Route m_route;
    std::size_t m_nextPress = 0;
    float m_releaseColumn = 0;
    bool m_isDown = false;
};
