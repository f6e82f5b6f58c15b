#include <malloc.h>

#include "drive/ShippedScenes.h"
#include "drive/bots/SpeedBot.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture.h"
#include "framework/scene/KVO_Scene.h"
#include "support/Effort.h"
#include "support/PlayTest.h"
#include "tablegames/speed/KVO_Speed.h"

namespace {

class SoakTest : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    SoakTest() : PlayTest("", {.m_profile = "", .m_overlays = {}, .m_seed = SoakSeed()}) {}
};

/// Speed waits for as long as the player holds a card that could be played, and its menu button is off during play:
/// a long stay there is the game's rule. It is no dead end when a player who plays the cards brings the game to its
/// end.
bool PlaysToTheEndOfSpeed(Driver& a_game) {
    constexpr double kLongestGameSeconds = 600;
    const std::vector<KVO_Speed*> games = TheWorld().FindAll<KVO_Speed>();
    if (games.empty() || games.front()->IsGameOver()) return false;
    const Ref<KVO_Speed> speed = games.front();
    const KVO_Speed::Player& you = speed->Side(KVO_Speed::PlayerType::Player);
    const bool holdsAPlayableCard = std::ranges::any_of(
        you.m_place.m_cardList, [&](const KVO_Speed_Card* a_card) { return speed->FindLeadFor(a_card) != nullptr; });
    if (!holdsAPlayableCard) return false;
    SpeedBot bot(*speed, 0.5f);
    for (const double end = Clock::UnscaledTime() + kLongestGameSeconds; Clock::UnscaledTime() < end;) {
        bot.Play();
        a_game.RunFrames(1);
        if (!speed || speed->IsGameOver()) return true;
    }
    return false;
}

/// No error in the log, and no dead end: sooner or later the taps always lead out of a scene.
TEST_P(SoakTest, RandomTapsNeverBreakOrTrapTheGame) {
    constexpr double kLongestStaySeconds = 1200;
    Show(GetParam());
    const double start = Clock::UnscaledTime();
    const double end = start + 60.0 * Effort();
    int waitsInSpeed = 0;
    while (Clock::UnscaledTime() < end) {
        const Ref<KVO_Scene> scene = KVO_System::SceneManager()->GetCurrentScene();
        double deadline = Clock::UnscaledTime() + kLongestStaySeconds;
        do {
            m_game.Monkey(2);
            m_game.ThrowLoggedErrors();
            if (Clock::UnscaledTime() < deadline) continue;
            ASSERT_TRUE(PlaysToTheEndOfSpeed(m_game)) << "trapped in:\n" << m_game.Dump();
            ++waitsInSpeed;
            m_game.ThrowLoggedErrors();
            deadline = Clock::UnscaledTime() + kLongestStaySeconds;
        } while (scene);
    }
    fmt::print("Played {:.0f} s from {} on seed {}; {} long waits in Speed were played out\n",
               Clock::UnscaledTime() - start, GetParam(), SoakSeed(), waitsInSpeed);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SoakTest, testing::ValuesIn(ShippedScenes()),
                         [](const auto& a_case) { return a_case.param; });

TEST(DeterminismTest, TheSameSeedGivesTheSameSave) {
    const auto play = [](std::uint64_t a_seed) {
        Driver::Options options;
        options.m_seed = a_seed;
        Driver game(options);
        game.WaitScene("Logo");
        game.Command("GotoScene Home");
        game.Monkey(180);
        game.ThrowLoggedErrors();
        const std::string screen = game.Dump();
        game.Relaunch();
        return screen + game.Dump();
    };
    const std::string first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

class LongRunTest : public PlayTest {
protected:
    struct Usage {
        std::size_t m_nodes, m_tasks, m_assets, m_textures, m_heapBytes;
    };

    Usage UsageAtTitle() {
        Enter("Title");
        m_game.Wait(5);
        Screen::Capture();
        const auto heap = mallinfo2();
        return {TheWorld().NodeCount(), TheWorld().Tasks().TaskCount(), Assets().LoadedCount(),
                Texture::UploadedCount(), heap.uordblks + heap.hblkhd};
    }

    void Tour(std::size_t a_changes, std::size_t a_drawEvery) {
        const std::vector<std::string> scenes = ShippedScenes();
        for (std::size_t change = 0; change < a_changes; ++change) {
            Show(scenes[change % scenes.size()]);
            m_game.RunFrames(10);
            if (change % a_drawEvery == 0) Screen::Capture();
        }
    }
};

TEST_F(LongRunTest, FiveHundredSceneChangesLeaveNothingBehind) {
    // Software GL compiles and keeps a few megabytes of code when it first meets a new drawing state, and what
    // the lasting objects show when they are counted (a pose, an icon) varies a little.
    constexpr std::size_t kHeapSlack = 8 << 20;
    constexpr std::size_t kAssetSlack = 2;
    // Two rounds fill the pools and caches that are meant to last; whole rounds make both readings follow the same
    // scene.
    const std::size_t round = ShippedScenes().size();
    Tour(2 * round, 1);
    const Usage before = UsageAtTitle();
    Tour((500 / round + 1) * round, 23);
    const Usage after = UsageAtTitle();
    EXPECT_EQ(after.m_nodes, before.m_nodes);
    EXPECT_EQ(after.m_tasks, before.m_tasks);
    EXPECT_LE(after.m_assets, before.m_assets + kAssetSlack);
    EXPECT_LE(after.m_textures, before.m_textures + kAssetSlack);
    EXPECT_GT(before.m_textures, 0U);
    EXPECT_LT(after.m_heapBytes, before.m_heapBytes + kHeapSlack);
}

TEST_F(LongRunTest, EverySceneOpensOnASaveOfNonsense) {
    ASSERT_TRUE(KVO_System::UserData()->Save(false));
    const Preferences::Values keys = Preferences::Instance().Saved();
    const Preferences::Value nonsense[] = {INT32_MAX, INT32_MIN, -1e30f, "nonsense"};
    for (const Preferences::Value& value : nonsense) {
        m_game.Relaunch();
        for (const auto& [key, old] : keys) {
            if (const int* whole = std::get_if<int>(&value)) Preferences::Instance().SetInt(key, *whole);
            if (const float* real = std::get_if<float>(&value)) Preferences::Instance().SetFloat(key, *real);
            if (const auto* text = std::get_if<std::string>(&value)) Preferences::Instance().SetString(key, *text);
        }
        Boot();
        for (const std::string& scene : ShippedScenes()) {
            Show(scene);
            m_game.Wait(1);
            ASSERT_THAT(m_game.Logged().TakeErrors(), testing::IsEmpty()) << scene << testing::PrintToString(value);
        }
    }
}

}  // namespace
