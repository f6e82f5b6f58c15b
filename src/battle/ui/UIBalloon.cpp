/*
 * Shows one line of dialogue in a balloon that slides in from the side. SetText dresses the
 * balloon for its speaker, sizes it to the text, applies a style and starts the typing. Position
 * is split in two: LayOut and SlideUp set m_targetPoint, and OnUpdate eases the balloon towards
 * it.
 */
#include "battle/ui/UIBalloon.h"

#include "battle/character/Chara.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "battle/ui/Lookups.h"
#include "battle/visual/GradationController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Typewriter.h"
#include "framework/util/KVO_TransformExtensions.h"

namespace LQM::UI {
namespace {

constexpr float kPadding = 200;
constexpr float kLeftEdge = 32;
constexpr float kRightEdge = 766;
// Equals kLeftEdge - kRightEdge, so a left balloon starts one full span outside its edge.
constexpr float kLeftStart = -734;
constexpr float kBaseHeight = 100;

/// The line hangs from its top edge, which rises with the balloon's resting height.
float LineTop(float a_restY) {
    // A rest height of 122 gives -116, and each further 26.5 raises the line by 50: 148.5 gives
    // -66.
    return (a_restY - 122) / 26.5f * 50 - 116;
}

/// How far a balloon is moved on a screen narrower than the reference one.
float NarrowScreenShift() {
    constexpr float kNarrowAspect = 0.46182266f;
    constexpr float kAspectRange = 0.100396246f;
    constexpr float kNarrowShift = -148;
    // The shift is -148 at an aspect of about 0.462, -74 at 0.512 and 0 from about 0.562 upwards.
    // The clamp works on one side only, so a still narrower screen shifts further than -148.
    return kNarrowShift * std::max(0.0f, 1 - (Screen::Aspect() - kNarrowAspect) / kAspectRange);
}

}  // namespace

void UIBalloon::Type::Describe(Fields<Type>& a_fields) {
    a_fields.Add("m_sprite", &Type::m_sprite);
    a_fields.Add("m_animTrigger", &Type::m_animTrigger);
    a_fields.Add("m_playSE", &Type::m_playSE).Names("cue");
}

void UIBalloon::Describe(Fields<UIBalloon>& a_fields) {
    a_fields.Add("m_textTyper", &UIBalloon::m_textTyper);
    // The three required parts are used without a null check; the optional parts are tested before
    // use.
    a_fields.Add("m_animator", &UIBalloon::m_animator).Required();
    a_fields.Add("m_balloonBase", &UIBalloon::m_balloonBase).Required();
    a_fields.Add("m_text", &UIBalloon::m_text).Required();
    a_fields.Add("m_textOutline", &UIBalloon::m_textOutline);
    a_fields.Add("m_name", &UIBalloon::m_name);
    a_fields.Add("m_nameGradation", &UIBalloon::m_nameGradation);
    a_fields.Add("m_icon", &UIBalloon::m_icon);
    a_fields.Add("m_nameIcon", &UIBalloon::m_nameIcon);
    a_fields.Add("m_direct", &UIBalloon::m_direct);
    a_fields.Add("m_type", &UIBalloon::m_type);
    a_fields.Add("m_faceIconArray", &UIBalloon::m_faceIconArray);
    a_fields.Add("m_nameArray", &UIBalloon::m_nameArray);
    a_fields.Add("m_speakerEnd", &UIBalloon::m_speakerEnd);
    a_fields.Method("TypeMessage", &UIBalloon::TypeMessage);
    a_fields.Method("EndMessage", &UIBalloon::EndMessage);
}

void UIBalloon::SetText(Chara* a_chara, const std::string& a_text, int a_type, float a_messageSpeed,
                        ColorType a_colorType) {
    // Without a character or its row, the previous speaker's name, icons and colours stay.
    if (a_chara && a_chara->Param()) ShowSpeaker(*a_chara->Param(), a_colorType);
    m_text->SetText(a_text);
    // Has to follow the line above, because it measures the text. The balloon gets its full size
    // before typing starts.
    LayOut();
    ApplyStyle(EntryAt(m_type, a_type));
    if (m_textTyper) m_textTyper->Type(a_text, a_messageSpeed);
    m_currentChara = a_chara;
}

void UIBalloon::ShowSpeaker(const LMQ_List_CharaParam& a_speaker, ColorType a_colorType) {
    if (m_icon) m_icon->SetArt(EntryAt(m_faceIconArray, a_speaker.id));
    if (m_nameIcon) m_nameIcon->SetArt(EntryAt(m_nameArray, a_speaker.id));
    if (m_name) m_name->SetText(NumberedText("TXT_CHARA_FULLNAME_", a_speaker.id));
    if (m_nameGradation) m_nameGradation->SetColors(a_speaker.nameColorTop, a_speaker.nameColorBottom);

    const int color = static_cast<int>(a_colorType);
    m_text->SetColor(EntryAt(a_speaker.serifTextColor, color));
    if (m_textOutline) m_textOutline->SetOutlineColor(EntryAt(a_speaker.serifOutlineColor, color));
    m_balloonBase->SetColor(EntryAt(a_speaker.serifBalloonColor, color));
}

void UIBalloon::LayOut() {
    const Vec2 line = m_text->TextSize();
    // The padding is a total per axis: a text of 300 by 60 gives 500 by 260.
    const Vec2 size = line + kPadding;
    m_balloonBase->SetSize(size);

    Node* body = m_balloonBase->GetNode();
    // Uses the bare text height, without padding: 60 at scale 1 rests at 130.
    const float restY = line.y * 0.5f * body->LocalScale().y + kBaseHeight;
    KVO_TransformExtensions::SetLocalPositionY(m_text->GetNode(), LineTop(restY));

    const bool isRight = m_direct == Direct::Right;
    const float halfWidth = size.x * body->LocalScale().x / 2;
    // At a width of 500 and scale 1 the centre lands at x 516 on the right or 282 on the left.
    m_targetPoint = {isRight ? kRightEdge - halfWidth : kLeftEdge + halfWidth, restY + NarrowScreenShift()};
    // The start already has the target's height, so the entry is purely sideways.
    body->SetLocalPosition({isRight ? kRightEdge : kLeftStart, m_targetPoint.y, 0});
    if (m_speakerEnd) KVO_TransformExtensions::SetLocalPositionX(m_speakerEnd, isRight ? size.x / 2 : -size.x / 2);
}

// A style without a sprite keeps the current art, and an empty trigger starts no animation.
void UIBalloon::ApplyStyle(const Type& a_style) {
    if (a_style.m_sprite) m_balloonBase->SetArt(a_style.m_sprite);
    ui::PlayCue(a_style.m_playSE);
    if (!a_style.m_animTrigger.empty()) m_animator->SetTrigger(a_style.m_animTrigger);
}

void UIBalloon::SlideUp(float a_add) {
    // Snaps to the old target first, so a slide still under way ends before the next begins.
    m_balloonBase->GetNode()->SetLocalPosition(Vec3(m_targetPoint, 0));
    m_targetPoint.y += a_add;
    m_animator->SetTrigger("Small");
    if (m_textTyper) m_textTyper->Finish();
}

Vec2 UIBalloon::GetBalloonSize() const {
    // Full width but half the height: 500 by 260 is reported as 500 by 130.
    return m_balloonBase->Size() * Vec2(1, 0.5f);
}

Sprite* UIBalloon::BalloonBase() const {
    return m_balloonBase;
}

void UIBalloon::OnUpdate() {
    Node* body = m_balloonBase->GetNode();
    // Covers a fraction of the remaining distance each update, so the balloon slows as it arrives.
    body->SetLocalPosition(Lerp(body->LocalPosition(), Vec3(m_targetPoint, 0), Clock::Delta() * MoveSpeed));

    // An old line fades from the fight, and has to show again in the back log.
    const Node* area = GetNode()->Parent();
    if (const Animator* log = area ? area->GetAbove<Animator>() : nullptr) {
        // Copied on every update, so the balloon follows the log both when it opens and when it
        // closes.
        m_animator->SetBool("BackLog", log->GetBool("BackLog"));
    }
}

}  // namespace LQM::UI
