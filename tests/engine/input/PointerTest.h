#pragma once

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

/// An engine with a UI camera and a finger. Points are given from the middle of the screen, like node positions.
class PointerTest : public EngineTest {
protected:
    PointerTest() { Build("{name: Eye, Camera: {}}"); }

    static engine::Vec2 ToScreen(engine::Vec2 a_point) { return a_point + engine::Screen::Size() / 2.0f; }

    void Press(engine::Vec2 a_point) {
        engine::Input::QueuePress(ToScreen(a_point));
        RunFrames();
    }
    void Move(engine::Vec2 a_point) {
        engine::Input::QueueMove(ToScreen(a_point));
        RunFrames();
    }
    void Release() {
        engine::Input::QueueRelease();
        RunFrames();
    }
    void Tap(engine::Vec2 a_point) {
        Press(a_point);
        Release();
    }
    /// Presses and moves in ten frames, and keeps holding.
    void Drag(engine::Vec2 a_from, engine::Vec2 a_to) {
        Press(a_from);
        for (int step = 1; step <= 10; ++step) Move(engine::Lerp(a_from, a_to, step / 10.0f));
    }
};
