/*
 * Plays the battle from the title to its end and out again, with taps and one dragged finger.
 * ChooseMode brings a test into the InGame state, FightToTheEnd steers by turning world positions
 * into window pixels, and PassTheRanking checks the sent score and closes the board that covers
 * the result. Tests follow the battle through the names of its flow states, so each helper expects
 * to be called in the state where the one before it stopped.
 */
#include "battle/effects/CameraPostEffect.h"
#include "battle/menus/UIMainMenuItem.h"
#include "battle/objects/HQV_Item.h"
#include "battle/ui/UIMouseCursor.h"
#include "battle/ui/UISceneTitle.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/services/Ranking.h"
#include "framework/sound/KVO_SoundManager.h"
#include "support/ArenaTest.h"

namespace {

class BattlePlayTest : public ArenaTest {
protected:
    /// From the logo into the battle, by taps.
    void ChooseMode(int a_mode) {
        EnterTitle();
        m_game.Wait(1);
        m_game.Tap(Vec2(375, 800));
        WaitFlow("MainMenu");
        m_game.Wait(1);
        // The mode is the item's place in the list that FindAll returns, and at() throws if there
        // are fewer items. The item lies in the world, so its position goes through its camera and
        // then from screen to window coordinates.
        const Node* item = TheWorld().FindAll<LQM::UI::UIMainMenuItem>().at(a_mode)->GetNode();
        m_game.Tap(Screen::ToWindow(Vec2(Camera::For(*item)->WorldToScreen(item->WorldPosition()))));
        WaitFlow("InGame");
    }

    /// The pixel to touch for the fighter to walk to a place: the game steers a little above the finger.
    static Vec2 PixelFor(Vec3 a_place) {
        constexpr float kGround = -2.35f;
        // The target's own height is replaced by that of the ground, so an enemy in the air is
        // approached by the spot below it.
        const Vec2 point(Camera::For(*Player().GetNode())->WorldToScreen({a_place.x, kGround, a_place.z}));
        // Keeps x within 1 to 749, so that a target beyond the side still gives a touch on the
        // screen. The offset is 0.05 * 1334 = 66.7 units, which puts the finger below the place to
        // walk to.
        return Screen::ToWindow({std::clamp(point.x, 1.0f, 749.0f), point.y - 0.05f * 1334});
    }

    /// The nearest enemy that is alive and within reach of the ground.
    static const Chara* Prey() {
        const Chara* nearest = nullptr;
        const auto distance = [](const Chara* a_enemy) {
            return glm::distance(a_enemy->Position(), Player().Position());
        };
        for (const Chara* enemy : Waves().ActiveList()) {
            // Enemies that are dead or higher than 2 are passed over, so the result is null when
            // no other is left, even if the active list is not empty.
            if (enemy->IsDead() || enemy->Position().y > 2) continue;
            if (!nearest || distance(enemy) < distance(nearest)) nearest = enemy;
        }
        return nearest;
    }

    /// Plays with a finger alone, which takes a new aim five times a second: at an enemy, or else at a drop.
    void FightToTheEnd() {
        m_game.Press(PixelFor(Player().Position()));
        // The count caps the fight at 2000 * 11 = 22000 frames. A battle that never ends thus
        // leaves the loop, and the caller's check of the flow state reports it.
        for (int aim = 0; aim < 2000 && FlowState() == "InGame"; ++aim) {
            const auto drops = TheWorld().FindAll<LQM::Object::HQV_Item>();
            if (const Chara* prey = Prey()) {
                m_game.Move(PixelFor(prey->Position()));
            } else if (!drops.empty()) {
                // With neither prey nor drop the finger stays down where it was last moved.
                m_game.Move(PixelFor(drops.front()->Position()));
            }
            m_game.RunFrames(11);
        }
        m_game.Release();
    }

    void PassTheRanking(int a_board) {
        WaitFlow("Result");
        m_game.WaitUntil([] { return Ranking::Instance().Latest().has_value(); }, "the score to be sent");
        m_game.RunFrames();
        // A failed ASSERT leaves only this helper, and the calling test goes on from there.
        ASSERT_NE(TheWorld().FindNode("Ranking"), nullptr) << "it loads within a frame of the send";
        EXPECT_EQ(Ranking::Instance().Latest()->m_board, a_board);
        EXPECT_EQ(Ranking::Instance().Latest()->m_score, System::Score());
        m_game.Wait(2);
        // The board must keep the buttons beneath it out of reach until it is closed.
        EXPECT_FALSE(m_game.CanTap("Continue"));
        m_game.TapWhenReady("CloseRanking");
    }
};

TEST_F(BattlePlayTest, AFingerClearsTheEasiestModeAndTheScoreOutlivesTheLaunch) {
    ChooseMode(0);
    EXPECT_GE(Waves().PlayedLevelCount(), 6);
    FightToTheEnd();
    ASSERT_EQ(FlowState(), "Clear");
    const int score = System::Score();
    EXPECT_GE(score, 3000);
    PassTheRanking(0);
    EXPECT_EQ(KVO_System::CameraMonoEffect()->Strength(), 0) << "the colour is back";
    EXPECT_FALSE(KVO_System::Sound()->IsPlayingSE("SE_RAIN"));

    m_game.TapWhenReady("GameEnd");
    WaitFlow("Title");
    m_game.Relaunch();
    EXPECT_EQ(Ranking::Instance().Top(0, 1).at(0).m_score, score);
}

TEST_F(BattlePlayTest, AnIdlePlayerDiesAndContinuesInTheSameMode) {
    ChooseMode(1);
    // Kept to recognise the mode after the continue: the number of levels must be the same, while
    // the level index starts again at 0.
    const int levelCount = Waves().GetLevelCount();
    m_game.TapWhenReady("HardDropButton");
    WaitFlow("FinishBattle");
    EXPECT_EQ(System::LoserChara(), &Player());
    PassTheRanking(1);

    m_game.TapWhenReady("Continue");
    WaitFlow("Ready");
    EXPECT_EQ(System::LoserChara(), nullptr);
    WaitFlow("InGame");
    EXPECT_EQ(Player().Life(), Player().LifeMax());
    EXPECT_EQ(Waves().GetLevelCount(), levelCount);
    EXPECT_EQ(Waves().LevelIndex(), 0);
}

TEST_F(BattlePlayTest, AnIdlePlayerDiesEvenInTheEasiestMode) {
    ChooseMode(0);
    WaitFlow("Result", 120);
    EXPECT_TRUE(Player().IsDead());
}

TEST_F(BattlePlayTest, ThePauseLeadsToTheLogTheSettingsAndBackToTheTitle) {
    ChooseMode(2);
    EXPECT_FALSE(Screen::IsPointerVisible());
    EXPECT_FALSE(m_game.CanTap("MoreGames") || m_game.CanTap("Language"));
    // PauseButton comes twice because Resume ends the first pause, and Quit needs a second one.
    // The wait before each tap leaves time for the popup before it to open or close.
    for (const char* button : {"PauseButton", "Log", "CloseLog", "BattlePausePopup/Settings", "BattleSettingPopup/Ok",
                               "Resume", "PauseButton", "Quit"}) {
        m_game.Wait(0.6);
        m_game.TapWhenReady(button);
    }
    WaitFlow("Title");
    EXPECT_TRUE(Screen::IsPointerVisible());
    ChooseMode(0);
    m_game.WaitUntil([] { return !Waves().ActiveList().empty(); }, "an enemy: the pause must not outlive the reload");
}

TEST_F(BattlePlayTest, NothingOfTheBattleFollowsThePlayerOut) {
    const auto expectNothingLeft = [&] {
        m_game.WaitScene("Title");
        m_game.Wait(0.5);
        EXPECT_EQ(KVO_System::CameraMonoEffect()->Strength(), 0);
        EXPECT_FALSE(KVO_System::Sound()->IsPlayingSE("SE_RAIN"));
        EXPECT_EQ(KVO_System::UISceneTitle()->CurrentPhase(), UISceneTitle::Phase::Disable);
        EXPECT_FALSE(KVO_System::UIMouseCursor()->IsDisplayed());
        EXPECT_TRUE(Screen::IsPointerVisible());
    };
    EnterTitle();
    // The effects are shown to be on first, as the later checks for silence and colour would
    // otherwise prove nothing.
    EXPECT_FLOAT_EQ(KVO_System::CameraMonoEffect()->Strength(), 0.931f);
    EXPECT_TRUE(KVO_System::Sound()->IsPlayingSE("SE_RAIN"));
    m_game.Wait(1);
    m_game.Tap(Vec2(375, 800));
    m_game.Wait(1);
    EXPECT_EQ(KVO_System::UISceneTitle()->CurrentPhase(), UISceneTitle::Phase::Open);
    m_game.TapWhenReady("MoreGames");
    expectNothingLeft();

    m_game.TapWhenReady("Battle");
    ChooseMode(0);
    m_game.Command("GotoScene Title");
    expectNothingLeft();
}

}  // namespace
