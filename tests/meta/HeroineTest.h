#pragma once

#include "engine/animation/Animator.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "meta/heroine/face/KVO_Chara_ToggleObjects.h"
#include "support/PlayTest.h"

/// The title screen, with the heroine on it.
class HeroineTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    void SetUp() override {
        Boot();
        Enter("Title");
    }

    static KVO_Chara& Heroine() { return *KVO_System::CharaManager()->GetChara(); }
    static Node* Part(std::string_view a_name) { return Heroine().GetNode()->FindNearest(a_name); }
    /// The index shown by "Eyes", "Brows" or "Mouth".
    static int Shape(std::string_view a_toggle) { return Part(a_toggle)->Get<KVO_Chara_ToggleObjects>()->GetIndex(); }
    static std::string_view Motion() { return Heroine().Animator()->CurrentState().m_name; }
};
