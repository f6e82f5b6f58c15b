/*
 * Drives the battle's on-screen displays through the running game and checks what they show
 * partway through an animation and after it. A test changes the fighter or calls a display,
 * advances with RunFrames for a moment in mid-motion or Wait for a settled state, then reads
 * sprites, labels, animator flags or phases. The steps inside a test build on each other, so the
 * amount of time advanced between two checks is part of what is tested.
 */
#include "battle/hud/UIDamageNumberEffect.h"
#include "battle/hud/UILifeGauge.h"
#include "battle/hud/UISpecialGauge.h"
#include "battle/screens/ScreensTest.h"
#include "battle/ui/UIBalloon.h"
#include "battle/ui/UIMouseCursor.h"
#include "battle/ui/UISceneTitle.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"

using LQM::OmbristSystem;

namespace {

using BattleHud = ScreensTest;

TEST_F(BattleHud, TheLifeBarEasesAfterTheLifeAndNeverTurnsInsideOut) {
    constexpr float kFullWidth = 400;
    const UILifeGauge& gauge = Find<UILifeGauge>();
    const Sprite& bar = Part<Sprite>(gauge, "Bar");
    m_game.Wait(4);
    EXPECT_NEAR(bar.Size().x, kFullWidth, 2);

    // The loss follows LifeMax, so the DamageS check below holds for either size of hit. After the
    // first short step only 4/60 of the loss may show: 0.6 * 4 / 60 = 0.04, which leaves 384 of
    // 400.
    const float loss = Player().LifeMax() * 0.6f;
    Player().AdditiveDamage(static_cast<int>(loss), false);
    m_game.RunFrames();
    EXPECT_NEAR(bar.Size().x, kFullWidth * (1 - 0.6f * 4 / 60), 2);
    EXPECT_EQ(gauge.Animator()->GetBool("DamageS"), loss < 100);
    m_game.Wait(2);
    EXPECT_FALSE(gauge.Animator()->GetBool("Damage") || gauge.Animator()->GetBool("DamageS"));

    // Far more damage than there is life. The bar has to stop between 0 and 0.02 wide, because a
    // negative width would turn the sprite inside out.
    Player().AdditiveDamage(99999, false);
    m_game.RunFrames();
    EXPECT_TRUE(gauge.Animator()->GetBool("Damage"));
    EXPECT_NEAR(bar.Size().x, 0.01f, 0.01f);
}

TEST_F(BattleHud, TheSpecialGaugeGlowsOnlyOnceItLooksFull) {
    OmbristSystem::UIAnimator()->SetBool("SpecialGauge", true);
    m_game.RunFrames(2);
    UISpecialGauge& gauge = Find<UISpecialGauge>();
    gauge.Setup(&Player());
    Player().SetTension(100);
    m_game.Wait(1);
    // The bar trails the tension: it is still near 254 here, so Rainbow must wait although the
    // tension was already set to 100.
    EXPECT_NEAR(Part<Sprite>(gauge, "Bar").Size().x, 254, 4);
    EXPECT_FALSE(gauge.Animator()->GetBool("Rainbow"));
    m_game.Wait(7);
    EXPECT_TRUE(gauge.Animator()->GetBool("Rainbow"));
}

TEST_F(BattleHud, DamageNumbersShowTheirDigitsAtTheirSize) {
    // The scales lie on one line, 0.75 + 0.00058 per point of damage, held at 1.33: 500 gives 0.75
    // + 0.29 = 1.04, while 1203 gets the limit. The digits stop at 9999, so 12345 reads as that.
    const struct {
        int m_damage;
        std::string m_digits;
        float m_scale;
    } cases[] = {
        {7, "7", 0.75406f}, {12345, "9999", 1.33f}, {40, "40", 0.7732f}, {1203, "1203", 1.33f}, {500, "500", 1.04f}};
    for (const auto& expected : cases) {
        OmbristSystem::Instance()->PlayDamageNumberEffect(expected.m_damage, {});
        m_game.RunFrames(2);
        std::string digits;
        for (const UIDamageNumberEffect* number : TheWorld().FindAll<UIDamageNumberEffect>()) {
            for (const Sprite* digit : number->GetNode()->GetAllBelow<Sprite>()) {
                digits += digit->Art()->m_name.back();
                EXPECT_NEAR(number->GetNode()->LocalScale().x, expected.m_scale, 1e-4);
            }
        }
        EXPECT_EQ(digits, expected.m_digits);
        // The old number has to be gone before the next case, or its digits would be joined to the
        // new ones.
        m_game.Wait(1);
    }
}

TEST_F(BattleHud, TheCaptionReplacesAnotherAndStaysClosedAfterARepeat) {
    UISceneTitle& caption = *KVO_System::UISceneTitle();
    caption.Open("First");
    m_game.Wait(1);
    caption.Open("Second");
    m_game.RunFrames(3);
    // A new text does not replace the old one at once: the caption first closes with "First" still
    // showing, then opens with "Second".
    EXPECT_EQ(caption.CurrentPhase(), UISceneTitle::Phase::Closing);
    EXPECT_TRUE(m_game.Shows("First"));
    m_game.Wait(1);
    EXPECT_TRUE(m_game.Shows("Second"));

    caption.Open("Second");
    m_game.RunFrames(3);
    // Opening with the text already shown must neither restart the caption nor queue another
    // opening that would undo the Close below.
    EXPECT_EQ(caption.CurrentPhase(), UISceneTitle::Phase::Open);
    caption.Close();
    m_game.Wait(1);
    EXPECT_FALSE(m_game.Shows("Second"));

    caption.Open("Third");
    m_game.RunFrames(3);
    caption.Close();
    m_game.RunFrames(3);
    // A Close that comes during the opening does not cut it short, but it must not be lost either:
    // the caption ends in Disable.
    EXPECT_EQ(caption.CurrentPhase(), UISceneTitle::Phase::Opening);
    m_game.Wait(1);
    EXPECT_EQ(caption.CurrentPhase(), UISceneTitle::Phase::Disable);
}

TEST_F(BattleHud, BalloonsSlideInFromTheirSideAndFinishTheirLineWhenPushedUp) {
    for (const bool isRight : {false, true}) {
        auto& balloon =
            *Instantiate<LQM::UI::UIBalloon>(Template(isRight ? "BattleBalloonRight" : "BattleBalloonLeft"));
        balloon.SetText(&Player(), "Take that!", 0, 1, {});
        const Node& body = *balloon.BalloonBase()->GetNode();
        const Label& line = Part<Label>(balloon, "Line");
        // The body is placed by its centre, so half its scaled width separates that from its
        // resting edge. With a half width of 200 the right balloon rests at 566 and the left one
        // at 232.
        const float halfWidth = (line.TextSize().x + 200) * body.LocalScale().x / 2;
        EXPECT_EQ(body.LocalPosition().x, isRight ? 766 : -734);
        m_game.Wait(1.5);
        EXPECT_NEAR(body.LocalPosition().x, isRight ? 766 - halfWidth : 32 + halfWidth, 0.1);
        EXPECT_EQ(line.VisibleLetters(), 1);

        const float restY = body.LocalPosition().y;
        balloon.SlideUp(130);
        m_game.Wait(1);
        EXPECT_NEAR(body.LocalPosition().y, restY + 130, 0.1);
        // Only one letter was out before the push, so the full line can only come from SlideUp and
        // not from the typing having ended.
        EXPECT_EQ(line.VisibleLetters(), Label::kAllLetters);
    }
}

TEST_F(BattleHud, TheMarkerChasesThePointerOrStandsAtItsOffset) {
    LQM::UI::UIMouseCursor& marker = *KVO_System::UIMouseCursor();
    marker.SetEnableDisplay(true);
    marker.SetOffsetPosition({10, 20});
    marker.SetEnableMouseCursorChase(true);
    m_game.Move({375, 667});
    EXPECT_FALSE(Screen::IsPointerVisible());
    EXPECT_LT(glm::distance(marker.GetNode()->WorldPosition(), Vec3(10, 20, 0)), 1);

    marker.SetEnableMouseCursorChase(false);
    m_game.RunFrames();
    // The pointer at (375, 667) is the world's origin, so chasing gave the bare offset. Without
    // the chase the offset counts from the corner: 10 - 375 = -365 and 20 - 667 = -647.
    EXPECT_LT(glm::distance(marker.GetNode()->WorldPosition(), Vec3(-365, -647, 0)), 1);
}

}  // namespace
