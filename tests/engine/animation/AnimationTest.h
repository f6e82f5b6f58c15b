/*
 * Supplies the figure that the animation tests move: a root with a Puppet, a body, and an arm
 * whose rest pose is not neutral. A test hands its YAML to Animate, or a component to BuildFigure,
 * then moves time with Step and reads the arm, the root or the Puppet. The arm rests at angle 5,
 * so a track that adds 10 reads as 15, and a mix-up of added and absolute values shows.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

/// Has a field of each kind that animation drives, and notes the events it receives.
struct Puppet : engine::Component {
    enum class Mood { Calm, Glad, Cross };

    // These names are what tracks and events in the YAML refer to, such as ".glow" or "Note a".
    // Renaming one breaks the tests' clips.
    static void Describe(engine::Fields<Puppet>& a_fields) {
        a_fields.Add("glow", &Puppet::m_glow);
        a_fields.Add("gaze", &Puppet::m_gaze);
        a_fields.Add("color", &Puppet::m_color);
        a_fields.Add("lit", &Puppet::m_isLit);
        a_fields.Add("mood", &Puppet::m_mood);
        a_fields.Add("face", &Puppet::m_face);
        a_fields.Method("Note", &Puppet::Note);
    }
    void Note(const std::string& a_text) {
        // The text is added before the hook runs, so a hook can tell from m_notes which event
        // called it.
        m_notes += a_text;
        if (m_onNote) m_onNote();
    }
    void OnFieldsChanged() override { ++m_changeCount; }

    float m_glow = 0;
    engine::Vec2 m_gaze{0};
    engine::Color m_color;
    bool m_isLit = false;
    Mood m_mood = Mood::Calm;
    std::string m_face = "plain";
    std::string m_notes;
    std::function<void()> m_onNote;
    int m_changeCount = 0;
};

/// A small figure whose arm rests away from the origin, turned and scaled.
class AnimationTest : public EngineTest {
protected:
    AnimationTest() { engine::RegisterComponents<Puppet>(); }

    void BuildFigure(const std::string& a_component) {
        m_root = Build("{name: Figure, Puppet: {}, " + a_component +
                       ", children: [{name: Body, children: [{name: Arm, pos: [10, 20], rot: 5, scale: [2, 2]}]}]}");
        m_arm = m_root->FindNearest("Arm");
        m_puppet = m_root->Get<Puppet>();
        m_animator = m_root->Get<engine::Animator>();
    }
    void Animate(const std::string& a_file) {
        // Must be written before the figure is built, since the Animator asks for "figure" by
        // name.
        WriteAsset("animators/figure.yaml", a_file);
        BuildFigure("Animator: {animator: figure}");
    }
    /// One frame of the given length.
    void Step(double a_seconds = 0) { RunFrames(1, a_seconds); }
    float ArmAngle() const { return m_arm->LocalAngles().z; }

    // These four are null until BuildFigure has run, and each further call points them at the new
    // figure.
    engine::Node* m_root = nullptr;
    engine::Node* m_arm = nullptr;
    Puppet* m_puppet = nullptr;
    engine::Animator* m_animator = nullptr;
};
