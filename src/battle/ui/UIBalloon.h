#pragma once

#include "battle/dialogue/BalloonColorType.h"
#include "engine/graphics/SpriteArt.h"
#include "framework/Prelude.h"

struct LMQ_List_CharaParam;

namespace engine {
class Animator;
class Label;
class Sprite;
class Typewriter;
}  // namespace engine
namespace LQM::Object::Character {
class Chara;
}

namespace LQM::UI {

class GradationController;

/// One speech balloon of the battle: it slides in from its speaker's side, types its line, and is pushed up by the
/// balloons that follow.
class UIBalloon : public Component {
public:
    using Chara = LQM::Object::Character::Chara;
    using ColorType = BalloonColorType;
    enum class Direct { Left, Right };

    struct Type {
        static void Describe(Fields<Type>& a_fields);

        SpriteArt m_sprite;
        std::string m_animTrigger;
        std::string m_playSE;
    };

    static constexpr float MoveSpeed = 16;

    static void Describe(Fields<UIBalloon>& a_fields);

    /// `a_messageSpeed` is the delay after each letter.
    void SetText(Chara* a_chara, const std::string& a_text, int a_type, float a_messageSpeed, ColorType a_colorType);
    void SlideUp(float a_add);
    /// The body's width, and half its height.
    Vec2 GetBalloonSize() const;
    Sprite* BalloonBase() const;

    void TypeMessage() {}
    void EndMessage() {}

    void OnUpdate() override;

private:
    void ShowSpeaker(const LMQ_List_CharaParam& a_speaker, ColorType a_colorType);
    void LayOut();
    void ApplyStyle(const Type& a_style);

    Ref<Typewriter> m_textTyper;
    Ref<Animator> m_animator;
    Ref<Sprite> m_balloonBase;
    Ref<Label> m_text;
    Ref<Label> m_textOutline;
    Ref<Label> m_name;
    Ref<GradationController> m_nameGradation;
    Ref<Sprite> m_icon;
    Ref<Sprite> m_nameIcon;
    Direct m_direct = Direct::Left;
    std::vector<Type> m_type;
    std::vector<SpriteArt> m_faceIconArray;
    std::vector<SpriteArt> m_nameArray;
    /// Stays at the end of the body that points to the speaker's side.
    Ref<Node> m_speakerEnd;
    Vec2 m_targetPoint{0};
    Ref<Chara> m_currentChara;
};

}  // namespace LQM::UI
