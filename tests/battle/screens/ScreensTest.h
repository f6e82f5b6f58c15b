#pragma once

#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/system/OmbristSystem.h"
#include "engine/text/Label.h"
#include "support/PlayTest.h"

/// The battle at its title, in English.
class ScreensTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    void SetUp() override {
        Boot();
        m_game.WaitScene("Soruna");
    }

    void StartFight(const std::string& a_mode = "Mode0") {
        m_game.TapWhenReady("Start");
        m_game.TapWhenReady(a_mode);
        m_game.WaitUntil([] { return LQM::OmbristSystem::State()->IsEnableControl(); }, "the fight");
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

    static LQM::Object::Character::Chara& Player() { return *LQM::OmbristSystem::CharaManager()->PlayerChara(); }

    /// Throws when there is no such node below the root.
    template <class T>
    static T& Part(const Component& a_root, std::string_view a_name) {
        return *Ref<T>(Ref<Node>(a_root.GetNode()->FindNearest(a_name))->Get<T>());
    }
    static std::string TextIn(const Component& a_root, std::string_view a_name) {
        return Part<Label>(a_root, a_name).Text();
    }
};
