/*
 * Follows the game from its opening through the title and between scenes, checking what is drawn,
 * saved, logged and reset on the way. A change fades to black, passes through a scene in between,
 * builds the new one and fades in. The drawing tests step through it one frame at a time,
 * recording the mask's alpha and the pixels or textures. The navigation tests send commands or tap
 * buttons and then read the scene log. Loops that step frames by hand stop after 600, so a change
 * that hangs becomes a failed check.
 */
#include "drive/GameAccess.h"
#include "engine/core/RunLocal.h"
#include "engine/graphics/ArtDrawable.h"
#include "engine/graphics/DrawPreparation.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteArt.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Window.h"
#include "framework/flows/FlowTest.h"
#include "framework/scene/KVO_Scene.h"
#include "framework/sound/KVO_SoundManager.h"

using testing::ElementsAre;
using testing::HasSubstr;

using LaunchTest = PlayTest;
using OpeningTest = GameTest;
using SceneChangeTest = FlowTest;

TEST_F(LaunchTest, TheLogoAsksForTheBattleAFixedTimeAfterItsFadeIn) {
    m_game.WaitUntil([] { return KVO_System::Fade()->IsFade(); }, "the fade-in");
    m_game.WaitUntil([] { return !KVO_System::Fade()->IsFade(); }, "its end");
    // The time is taken when the fade-in has ended, not at launch, so a slow start does not alter
    // the result. The change must then begin 2.2 later, give or take 0.04.
    const float shown = Clock::Time();
    m_game.WaitUntil([] { return KVO_System::SceneManager()->IsBusy(); }, "the change");
    EXPECT_NEAR(Clock::Time() - shown, 2.2f, 0.04f);
    m_game.WaitUntil([] { return TheWorld().ActiveSceneName() == "Soruna"; }, "the battle", 1);
}

TEST_F(LaunchTest, PausingSavesAndASecondRootStepsAside) {
    m_game.Command("AddCredit 5");
    // No save command is sent, so the value can only have reached the store through the pause.
    m_game.Game().SetPaused(true);
    EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), 5);

    const KVO_System* first = KVO_System::Instance();
    Node* copy = Node::Create("Copy");
    // The second root reports the duplicate and removes itself from its node, while the first
    // stays the instance. The frame run next gives the removal time to happen.
    copy->Add<KVO_System>();
    m_game.RunFrames();
    EXPECT_THAT(m_game.Logged().TakeErrors(), ElementsAre("Duplicate KVO System"));
    EXPECT_EQ(KVO_System::Instance(), first);
    EXPECT_EQ(copy->Get<KVO_System>(), nullptr);
}

TEST_F(LaunchTest, LeavingASceneFreesTheArtThatOnlyItDrew) {
    const SpriteArt arena = SpriteArt::Find("arena/mountains");
    ASSERT_TRUE(arena);
    Show("Soruna");
    // Showing the scene is not enough here: the capture draws it, and the texture is uploaded by
    // the time it has been drawn.
    Screen::Capture();
    ASSERT_TRUE(arena->m_texture->IsUploaded());

    Show("Option");
    // The test still holds the art through its own handle, so a handle alone must not keep the
    // texture on the GPU.
    EXPECT_FALSE(arena->m_texture->IsUploaded()) << "the battle's backdrop lies beside the next scene's art";
    Show("Soruna");
    Screen::Capture();
    EXPECT_TRUE(arena->m_texture->IsDrawable()) << "back from its file when drawn";
}

TEST_F(LaunchTest, TheArtThatASceneShowsOnlyAfterItsFadeInIsOnTheGpuBeforeIt) {
    Window::RequireContext();
    Show("Option");
    // The battle's opening titles are hidden when it fades in.
    const SpriteArt titles = SpriteArt::Find("battle_modes/burst");
    ASSERT_TRUE(titles);
    // The art must not be uploaded yet, or the check at the end would prove nothing about the
    // change of scene.
    ASSERT_FALSE(titles->m_texture->IsUploaded());
    m_game.Command("GotoScene Soruna");
    bool wasBlack = false;
    for (int frame = 0; frame < 600; ++frame) {
        m_game.Game().RunFrame(m_game.FrameSeconds(), [] { RunLocal<Renderer>().DrawFrame(); });
        const float mask = KVO_System::Fade()->MaskColor().a;
        // Stops at the first frame that is no longer fully black after one that was. That is the
        // earliest moment at which missing art could be seen.
        if (wasBlack && mask < 1) break;
        wasBlack = wasBlack || mask == 1;
    }
    ASSERT_EQ(TheWorld().ActiveSceneName(), "Soruna");
    EXPECT_TRUE(titles->m_texture->IsDrawable());
    for (const Node* root : TheWorld().Roots()) {
        // Kept roots outlive the change and do not belong to the new scene, so their textures are
        // not part of this promise.
        if (root->IsKept()) continue;
        for (const Texture* texture : ArtDrawable::TexturesBelow(*root)) EXPECT_TRUE(texture->IsDrawable());
    }
}

TEST_F(OpeningTest, TheGameOpensOnBlackAndFadesItsLogoInWithNoPictureBefore) {
    struct Frame {
        float m_mask;
        int m_brightest;
    };
    std::vector<Frame> frames;
    // Drawn every frame from the first, as in the window.
    while (!GameAccess::IsSceneSetUp("Logo") && frames.size() < 600) {
        Image picture;
        m_game.Game().RunFrame(m_game.FrameSeconds(), [&] { picture = Screen::Capture(); });
        int brightest = 0;
        for (size_t i = 0; i < picture.m_bytes.size(); ++i) {
            // Skips the fourth byte of each pixel, the alpha, which would otherwise make an opaque
            // black picture count as bright.
            if (i % 4 != 3) brightest = std::max<int>(brightest, picture.m_bytes[i]);
        }
        frames.push_back({KVO_System::Fade()->MaskColor().a, brightest});
    }
    ASSERT_TRUE(GameAccess::IsSceneSetUp("Logo"));
    ASSERT_GT(frames.size(), 2U);
    EXPECT_EQ(frames.front().m_brightest, 0) << "the first frame shows a picture";
    for (size_t i = 1; i < frames.size(); ++i) {
        // The mask may stay or get lighter but never darker. A sequence such as 1, 0.6, 0.8 would
        // be a flicker, and it fails at the third frame.
        EXPECT_LE(frames[i].m_mask, frames[i - 1].m_mask) << "frame " << i << " darkens what was shown";
        if (frames[i].m_mask == 1) {
            // A full mask has to mean a black picture too, which catches anything drawn on top of
            // the fade.
            EXPECT_EQ(frames[i].m_brightest, 0) << "frame " << i;
        }
    }
    // Without this a game that stayed black to the end would meet all the checks above.
    EXPECT_GT(frames.back().m_brightest, 100) << "the logo never showed";
}

TEST_F(OpeningTest, TheLogoStaysUntilEveryWayOfDrawingHasBeenDrawnOnce) {
    // Slow frames, as on a first launch whose shaders are all compiled afresh: the logo's time runs out first.
    constexpr float kSlowFrameSeconds = 0.1f;
    const Renderer& renderer = RunLocal<Renderer>();
    int frames = 0;
    // Each step counts as 0.1 s however long it really takes, so the logo's time passes in few
    // frames while the drawing still has its work to do.
    while (!KVO_System::SceneManager()->IsBusy() && frames++ < 600)
        m_game.Game().RunFrame(kSlowFrameSeconds, [] { Screen::Capture(); });
    ASSERT_TRUE(KVO_System::SceneManager()->IsBusy()) << "the logo never went on";
    EXPECT_FALSE(renderer.IsWarmingShaders()) << "left the logo " << frames << " frames in";
    // The logo's own time is 2.2, so the change has to come more than 1 later than that, after
    // about 33 frames. If it came sooner, the logo's time alone could explain it and the wait for
    // the shaders would not have been tested.
    EXPECT_GT(frames * kSlowFrameSeconds, 2.2f + 1) << "the wait was not needed";
}

TEST_F(LaunchTest, UnderTheBlackOfAChangeTheNewSceneIsDrawnInSharesAndFadesInWhole) {
    Window::RequireContext();
    Show("Soruna");
    struct Frame {
        float m_mask;
        bool m_isWhole;
    };
    std::vector<Frame> frames;
    std::vector<std::string> undrawn;
    m_game.Command("GotoScene Home");
    // Drawn every frame, as in the window.
    while (!GameAccess::IsSceneSetUp("Home") && frames.size() < 600) {
        bool isDrawn = false;
        // The drawing callback is not called in every frame. The flag stays false when it is left
        // out, and the scene active at that moment is noted below.
        m_game.Game().RunFrame(m_game.FrameSeconds(), [&] {
            RunLocal<Renderer>().DrawFrame();
            isDrawn = true;
        });
        frames.push_back({KVO_System::Fade()->MaskColor().a, DrawPreparation::WasLastFrameWhole()});
        if (!isDrawn) undrawn.push_back(TheWorld().ActiveSceneName());
    }
    ASSERT_TRUE(GameAccess::IsSceneSetUp("Home"));
    // Building a scene, and its first steps and updates, are each a frame's work of their own: under the black, those
    // frames draw nothing new.
    const std::string between = KVO_SceneManager::SceneToSceneName;
    // Two frames without drawing fall in the scene in between and two in the new one, in this
    // order.
    EXPECT_THAT(undrawn, ElementsAre(between, between, "Home", "Home"));
    const auto black = std::ranges::find_if(frames, [](const Frame& a_frame) { return a_frame.m_mask == 1; });
    // The search starts at the first black frame and not at the beginning, because the frames of
    // the fade-out have a mask below 1 as well.
    const auto shown = std::find_if(black, frames.end(), [](const Frame& a_frame) { return a_frame.m_mask < 1; });
    EXPECT_TRUE(std::any_of(black, shown, [](const Frame& a_frame) { return !a_frame.m_isWhole; }))
        << "a black frame that did only a share";
    EXPECT_TRUE(std::all_of(shown, frames.end(), [](const Frame& a_frame) { return a_frame.m_isWhole; }))
        << "a frame that shows the scene and still left some of it out";
    // Sets a limit to the sharing: fewer than 20 partial frames, so that the black does not drag
    // on.
    EXPECT_LT(std::count_if(black, shown, [](const Frame& a_frame) { return !a_frame.m_isWhole; }), 20);
}

TEST_F(SceneChangeTest, TheTitleCanBeSkippedAndItsStartButtonLeadsHome) {
    Show("Title");
    EXPECT_FALSE(m_game.CanTap("Start"));
    m_game.Tap(Vec2(375, 1067));  // Where the button will be: the skipping tap must not press it.
    // The limit of 0.2 is short on purpose, so that the title has to be ready because of the tap
    // and not because its opening ran to its end.
    m_game.WaitUntil([] { return Scenes().GetCurrentScene()->IsSetup(); }, "the skip", 0.2);
    m_game.Wait(1);
    EXPECT_TRUE(m_game.Shows("Version 1."));
    m_game.Tap("Start");
    m_game.WaitScene("Home");
}

TEST_F(SceneChangeTest, TheTitlesMenuLeadsWhereItSays) {
    Enter("Title");
    m_game.TapWhenReady("Menu/Language");
    // Each popup is answered and closed before the next menu entry is tapped.
    Answer(Shared().LanguagePopup(), 1);
    m_game.TapWhenReady("Menu/About");
    Answer(Shared().OtherPopup(), 2);
    m_game.TapWhenReady("Menu/Settings");
    m_game.WaitScene("Option");
    // The settings were opened from the title, so going back has to lead there and not home.
    m_game.Command("BackScene");
    m_game.WaitScene("Title");
    m_game.TapWhenReady("Menu/Battle");
    m_game.WaitScene("Soruna");
}

TEST_F(SceneChangeTest, TheTitleShowsTheJapaneseWordmarkOnlyInJapanese) {
    for (const auto& [language, art] : {std::pair{"JPN", "Title_Logo_JP"}, {"NONE", "Title_Logo_EN"}}) {
        m_game.Command(std::string("Language ") + language);
        // The title is entered again after each change of language, so that it is set up with the
        // new one. NONE stands for a language that is not Japanese and must give the English
        // wordmark.
        Enter("Title");
        EXPECT_EQ(TheWorld().FindNode("Letters")->Get<Sprite>()->Art(), SpriteArt::Find(art)) << language;
    }
}

// The steps run on from each other, starting at home, and the log has the newest scene first.
// NextScene adds an entry, ReloadScene keeps the log and BackScene drops the front one. GotoScene
// replaces the whole log, so the BackScene after it has nothing to return to and leads home. The
// last scene is the one just left, except after a reload, which keeps it. Space, comma and tab all
// separate a command from its argument.
TEST_F(SceneChangeTest, TheBackLogFollowsEachKindOfChange) {
    const struct {
        const char* m_command;
        std::vector<std::string> m_log;
        const char* m_last;
    } steps[] = {
        {"NextScene Porch", {"Porch", "Home"}, "Home"},
        {"NextScene,Parlour", {"Parlour", "Porch", "Home"}, "Porch"},
        {"ReloadScene", {"Parlour", "Porch", "Home"}, "Porch"},
        {"BackScene", {"Porch", "Home"}, "Parlour"},
        {"GotoScene\tParlour", {"Parlour"}, "Porch"},
        {"BackScene", {"Home"}, "Parlour"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.m_command);
        const Ref<KVO_Scene> before = Scenes().GetCurrentScene();
        m_game.Command(step.m_command);
        m_game.Command("GotoScene Soruna");  // Dropped: a change is running.
        m_game.WaitScene(step.m_log.front());
        std::vector<std::string> log;
        // Entries are numbered from 1, and an empty name marks the end of the log.
        while (!Scenes().GetSceneLog(std::ssize(log) + 1).empty())
            log.push_back(Scenes().GetSceneLog(std::ssize(log) + 1));
        EXPECT_EQ(log, step.m_log);
        EXPECT_EQ(Scenes().GetLastSceneName(), step.m_last);
        // The reference reads as empty once its scene is gone. This holds for a reload too, which
        // must build a new scene and not reuse the old one.
        EXPECT_FALSE(before);
    }
}

TEST_F(SceneChangeTest, ANameThatLeadsNowhereChangesNothing) {
    for (const char* command : {"GotoScene Nowhere", "NextScene  Porch", "GotoScene SceneTo"}) {
        m_game.Command(command);
        EXPECT_THAT(m_game.Logged().TakeErrors(), ElementsAre(HasSubstr("no scene"))) << command;
    }
    // The test is already at home, so asking for the same scene starts no change and must not put
    // a second entry in the log.
    m_game.Command("NextScene Home");
    EXPECT_FALSE(Scenes().IsBusy());
    EXPECT_EQ(Scenes().GetSceneLog(1), "Home");
}

TEST_F(SceneChangeTest, AChangeCountsAsLoadingThroughoutAndLeavesNothingBehind) {
    // Slow motion, muted effects and an open popup are set up here so that the change has
    // something to clear away. Each of them is checked again after the arrival.
    m_game.Command("Slomo 3");
    KVO_System::Sound()->SetVolumeSE(0);
    m_game.Command("GameGiveup");
    m_game.Command("NextScene Porch");
    while (TheWorld().ActiveSceneName() != "Porch") {
        // Checked in every frame, including those spent in the scene in between, so there is no
        // gap in which the game counts as idle.
        ASSERT_TRUE(Scenes().IsLoading()) << TheWorld().ActiveSceneName();
        m_game.RunFrames();
    }
    EXPECT_FALSE(Scenes().IsLoading());
    m_game.WaitScene("Porch");
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(KVO_System::Sound()->VolumeSE(), 1);
    EXPECT_EQ(KVO_System::Sound()->CurrentBGM(), "");
    EXPECT_FALSE(Shared().CommonPopup()->IsOpen());

    Shared().Header()->Open();
    // The button is there in this scene and leads back through the log. At home, where there is
    // nowhere to return to, it has to be hidden again.
    TapHeader(Shared().Header()->UIReturnButton());
    m_game.WaitScene("Home");
    EXPECT_FALSE(Shared().Header()->UIReturnButton()->GetNode()->IsActive());
}

TEST_F(SceneChangeTest, OnlyLeavingTheRunnerWaitsForAnAdvertThatIsDue) {
    // Measures by the game's clock how long it takes to enter a scene, so a wait for an advert
    // shows up as extra time.
    const auto secondsToEnter = [this](const char* a_scene) {
        const float start = Clock::Time();
        Enter(a_scene);
        return Clock::Time() - start;
    };
    // Starts just short of the point at which an advert is due. The first way home is still quick,
    // but after the second entry the counter stands at 50 and the next one takes more than 3.
    m_game.Command("SetInt PRM_INT_ADCOUNTER 46");
    Enter("Velkor");
    EXPECT_LT(secondsToEnter("Home"), 1);
    EXPECT_LT(secondsToEnter("Velkor"), 1);
    EXPECT_EQ(Value("PRM_INT_ADCOUNTER"), 50);
    EXPECT_GT(secondsToEnter("Home"), 3);
    // This change does not leave the runner, so it is quick again straight after the long one.
    EXPECT_LT(secondsToEnter("Porch"), 1);
}
