#pragma once

#include "engine/text/Label.h"
#include "support/ArenaTest.h"

/// The battle at its title, in English.
class ScreensTest : public ArenaTest {
protected:
    using ArenaTest::ArenaTest;

    void SetUp() override {
        Boot();
        EnterTitle();
    }

    void StartFight(const std::string& a_mode = "Mode0") {
        m_game.TapWhenReady("Start");
        m_game.TapWhenReady(a_mode);
        WaitFlow("InGame");
    }

    /// Taps a button that opens or closes a pop-up, and lets that finish.
    void TapAndSettle(const std::string& a_name) {
        m_game.TapWhenReady(a_name);
        m_game.Wait(0.5);
    }

    /// Instantiates a template that is written for one test.
    Node& Make(const std::string& a_name, const std::string& a_yaml) {
        WriteAsset("templates/" + a_name + ".yaml", a_yaml);
        return *Instantiate(Template(a_name));
    }

    /// Throws when there is no such node below the root.
    template <class T>
    static T& Part(const Component& a_root, std::string_view a_name) {
        return *Ref<T>(Ref<Node>(a_root.GetNode()->FindNearest(a_name))->Get<T>());
    }
    static std::string TextIn(const Component& a_root, std::string_view a_name) {
        return Part<Label>(a_root, a_name).Text();
    }
};
