/*
 * Plays the game for long stretches to check what a short test cannot: that random taps log no
 * error and are not trapped in a scene, that one seed gives the same game twice, that hundreds of
 * scene changes give back what they took, and that scenes open on absurd saved values. The soak
 * and long-run tests act on the game their fixture runs. The determinism test drives games of its
 * own, one after the other, records checkpoints through a frame callback, and compares the two
 * finished records to name the first point where they part.
 */
#include <fmt/ranges.h>
#include <malloc.h>
#include <set>
#include <sstream>

#include "drive/ShippedScenes.h"
#include "drive/bots/SpeedBot.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture.h"
#include "framework/scene/KVO_Scene.h"
#include "support/Effort.h"
#include "support/PlayTest.h"
#include "tablegames/speed/KVO_Speed.h"

namespace {

// The parameter is the name of the scene to start from. The seed goes in with the options and is
// printed at the end of the test, so that a failing run can be played again.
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
    // With no game of Speed, or one already over, the rule about waiting excuses nothing, and the
    // long stay counts as a dead end.
    if (games.empty() || games.front()->IsGameOver()) return false;
    const Ref<KVO_Speed> speed = games.front();
    const KVO_Speed::Player& you = speed->Side(KVO_Speed::PlayerType::Player);
    // One card that some lead accepts is enough. Without one the game is not waiting for the
    // player, so the bot is not tried and the stay is reported as a trap.
    const bool holdsAPlayableCard = std::ranges::any_of(
        you.m_place.m_cardList, [&](const KVO_Speed_Card* a_card) { return speed->FindLeadFor(a_card) != nullptr; });
    if (!holdsAPlayableCard) return false;
    SpeedBot bot(*speed, 0.5f);
    // The limit is in unscaled time, which a change of the game's time scale does not stretch.
    for (const double end = Clock::UnscaledTime() + kLongestGameSeconds; Clock::UnscaledTime() < end;) {
        bot.Play();
        a_game.RunFrames(1);
        // The game object may vanish with its scene while the frame runs. The Ref is then empty,
        // which also counts as an end and must be tested before it is followed.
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
    // The time limit is tested between scenes, not within one, so the last stay is still watched
    // until the scene is left or found to be a trap.
    while (Clock::UnscaledTime() < end) {
        // The Ref turns empty once this scene is gone, which ends the inner loop. The next round
        // then picks up the new scene with a fresh deadline.
        const Ref<KVO_Scene> scene = KVO_System::SceneManager()->GetCurrentScene();
        double deadline = Clock::UnscaledTime() + kLongestStaySeconds;
        // The body runs before the test, so the game is moved on even if there is no current scene
        // at this moment.
        do {
            m_game.Monkey(2);
            m_game.ThrowLoggedErrors();
            // In a do-while loop, continue jumps to the condition, so a scene that was just left
            // still ends the loop here.
            if (Clock::UnscaledTime() < deadline) continue;
            ASSERT_TRUE(PlaysToTheEndOfSpeed(m_game)) << "trapped in:\n" << m_game.Dump();
            ++waitsInSpeed;
            // The bot has played many frames since the last look at the log, and errors from those
            // must count too.
            m_game.ThrowLoggedErrors();
            // The same scene may stay after the game is over, so it gets a whole new allowance for
            // the taps to find the way out.
            deadline = Clock::UnscaledTime() + kLongestStaySeconds;
        } while (scene);
    }
    fmt::print("Played {:.0f} s from {} on seed {}; {} long waits in Speed were played out\n",
               Clock::UnscaledTime() - start, GetParam(), SoakSeed(), waitsInSpeed);
}

// The scene's name becomes the end of the test's name, so it must be unique and hold nothing but
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(EveryScene, SoakTest, testing::ValuesIn(ShippedScenes()),
                         [](const auto& a_case) { return a_case.param; });

/// What two plays of one seed must agree on, every so many frames.
struct Checkpoint {
    std::int64_t m_frame;
    std::string m_scene;
    // A draw too many or too few shows here at the next checkpoint, perhaps long before it moves
    // anything on the screen.
    std::uint64_t m_random;
    Preferences::Values m_saved;
    std::vector<std::pair<std::string, Vec3>> m_positions;  ///< Of every node, in the order of the tree.

    // Compares the fields exactly, positions included: a replay has to match to the last digit, so
    // there is no tolerance.
    bool operator==(const Checkpoint&) const = default;
};

// Walks depth first and enters a parent before its children. Differences() pairs the entries by
// index, so both plays must be listed in the same order.
void CollectPositions(const Node& a_node, std::vector<std::pair<std::string, Vec3>>& a_positions) {
    a_positions.emplace_back(a_node.Path(), a_node.WorldPosition());
    for (const Node* child : a_node.Children()) CollectPositions(*child, a_positions);
}

Checkpoint TakeCheckpoint() {
    Checkpoint checkpoint{
        Clock::Frame(), TheWorld().ActiveSceneName(), Random::Peek(), Preferences::Instance().Saved(), {}};
    for (const Node* root : TheWorld().Roots()) CollectPositions(*root, checkpoint.m_positions);
    return checkpoint;
}

// A null pointer stands for a key that is not saved. Real values are put in quotes, so a saved
// text reading nothing cannot be mistaken for it.
std::string ToText(const Preferences::Value* a_value) {
    if (!a_value) return "nothing";
    return std::visit([](const auto& a_held) { return fmt::format("'{}'", a_held); }, *a_value);
}

/// What differs between two checkpoints, a few of each kind.
std::string Differences(const Checkpoint& a_first, const Checkpoint& a_second) {
    constexpr std::size_t kMostShown = 5;
    std::vector<std::string> differences;
    if (a_first.m_scene != a_second.m_scene) {
        differences.push_back(fmt::format("the scene: {} / {}", a_first.m_scene, a_second.m_scene));
    }
    if (a_first.m_random != a_second.m_random) differences.push_back("the random generator's state");
    std::size_t shown = 0;
    // Gathers the keys of both sides, so that a key saved by one play alone is reported as well.
    // The set also puts them in a fixed order.
    std::set<std::string> keys;
    for (const auto* saved : {&a_first.m_saved, &a_second.m_saved}) {
        for (const auto& [key, value] : *saved) keys.insert(key);
    }
    for (const std::string& key : keys) {
        const auto find = [&](const Preferences::Values& a_saved) {
            const auto found = a_saved.find(key);
            return found == a_saved.end() ? nullptr : &found->second;
        };
        const Preferences::Value *first = find(a_first.m_saved), *second = find(a_second.m_saved);
        // Values are compared when both sides have the key. Otherwise the pointers are compared,
        // and as each key comes from at least one side, they then differ.
        if ((first && second) ? *first == *second : first == second) continue;
        if (shown++ < kMostShown) {
            differences.push_back(fmt::format("saved {}: {} / {}", key, ToText(first), ToText(second)));
        }
    }
    // Positions get a quota of their own. With seven differing keys and seven moved nodes, five of
    // each are listed.
    shown = 0;
    const auto& first = a_first.m_positions;
    const auto& second = a_second.m_positions;
    for (std::size_t index = 0; index < std::min(first.size(), second.size()) && shown < kMostShown; ++index) {
        const auto& [path, position] = first[index];
        // Once the paths differ at an index, a node was added, removed or moved in the tree, and
        // the entries after it no longer pair up. Comparing further would only make noise.
        if (path != second[index].first) {
            differences.push_back(fmt::format("node {} is {} / {}", index, path, second[index].first));
            break;
        }
        if (position == second[index].second) continue;
        ++shown;
        differences.push_back(fmt::format("{} at ({}, {}) / ({}, {})", path, position.x, position.y,
                                          second[index].second.x, second[index].second.y));
    }
    if (first.size() != second.size()) differences.push_back(fmt::format("{} nodes / {}", first.size(), second.size()));
    return fmt::format("{}", fmt::join(differences, "; "));
}

struct Play {
    std::vector<Checkpoint> m_checkpoints;
    std::string m_end;  ///< The dump before and after a relaunch.
};

Play PlayFromHome(std::uint64_t a_seed) {
    constexpr int kFramesBetween = 60;
    Driver::Options options;
    options.m_seed = a_seed;
    Driver game(options);
    Play play;
    // The callback writes into the local record, so it has to be removed before this function
    // returns.
    game.WatchFrames([&] {
        // Samples by the clock's frame number, not by a count of its own, so the checkpoints of
        // two plays fall on the same frames.
        if (Clock::Frame() % kFramesBetween == 0) play.m_checkpoints.push_back(TakeCheckpoint());
    });
    game.WaitScene("Logo");
    game.Command("GotoScene Home");
    game.Monkey(180);
    game.ThrowLoggedErrors();
    // Stops the recording before the relaunch, so the checkpoints cover the first session alone.
    game.WatchFrames({});
    play.m_end = game.Dump();
    // The second dump shows what the game makes of its saved state after a new start, which the
    // checkpoints do not cover.
    game.Relaunch();
    play.m_end += game.Dump();
    return play;
}

/// Where two plays part first, and what differed there; empty when they agree throughout.
std::string Parting(const Play& a_first, const Play& a_second) {
    const auto& first = a_first.m_checkpoints;
    const auto& second = a_second.m_checkpoints;
    // Stops at the first unequal pair or at the end of the shorter list. Two valid iterators thus
    // mean a real difference, while one at its end means that the shared part agrees.
    const auto [at, otherAt] = std::ranges::mismatch(first, second);
    if (at != first.end() && otherAt != second.end()) {
        return fmt::format("at frame {}: {}", at->m_frame, Differences(*at, *otherAt));
    }
    if (first.size() != second.size()) {
        return fmt::format("one play ran longer: {} checkpoints / {}", first.size(), second.size());
    }
    if (a_first.m_end == a_second.m_end) return {};
    std::istringstream firstEnd(a_first.m_end), secondEnd(a_second.m_end);
    std::string firstLine, secondLine;
    // The work is done in the condition: both dumps are read in step until a line differs or one
    // of them ends, and the last lines read are then reported.
    while (std::getline(firstEnd, firstLine) && std::getline(secondEnd, secondLine) && firstLine == secondLine) {
    }
    return fmt::format("at the end, in the dumps: {} / {}", firstLine, secondLine);
}

TEST(DeterminismTest, TheSameSeedPlaysTheSameGame) {
    const Play first = PlayFromHome(5);
    // Two empty records would agree as well, so this makes sure that there was something to
    // compare.
    ASSERT_GT(first.m_checkpoints.size(), 60U) << "a checkpoint every 60 frames";
    EXPECT_EQ(Parting(first, PlayFromHome(5)), "");
    // Another seed must be noticed, or the agreement above would prove nothing. Differences()
    // names the scene first, so this beginning also says that both plays were still in the same
    // scene.
    EXPECT_THAT(Parting(first, PlayFromHome(6)), testing::StartsWith("at frame 60: the random generator's state"));
}

class LongRunTest : public PlayTest {
protected:
    struct Usage {
        std::size_t m_nodes, m_tasks, m_assets, m_textures, m_heapBytes;
    };

    // Both readings are taken in the same scene, after the same wait and after taking a picture,
    // so that what these need weighs on both alike. The heap figure adds the blocks in use inside
    // malloc's arenas to those it mapped separately.
    Usage UsageAtTitle() {
        Enter("Title");
        m_game.Wait(5);
        Screen::Capture();
        const auto heap = mallinfo2();
        return {TheWorld().NodeCount(), TheWorld().Tasks().TaskCount(), Assets().LoadedCount(),
                Texture::UploadedCount(), heap.uordblks + heap.hblkhd};
    }

    // Goes through the scenes in order and starts again after the last. A picture is taken at the
    // first change and then at each multiple of a_drawEvery, which must not be zero.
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
    // Rounds up to whole rounds above 500 changes. With 12 scenes it would be 500 / 12 + 1 = 42
    // rounds, or 504 changes.
    Tour((500 / round + 1) * round, 23);
    const Usage after = UsageAtTitle();
    EXPECT_EQ(after.m_nodes, before.m_nodes);
    EXPECT_EQ(after.m_tasks, before.m_tasks);
    // The slack is added to the earlier reading because the counts are unsigned: a difference
    // would wrap round to a huge number if fewer were loaded afterwards.
    EXPECT_LE(after.m_assets, before.m_assets + kAssetSlack);
    EXPECT_LE(after.m_textures, before.m_textures + kAssetSlack);
    // A counter stuck at zero would pass the comparison above.
    EXPECT_GT(before.m_textures, 0U);
    EXPECT_LT(after.m_heapBytes, before.m_heapBytes + kHeapSlack);
}

TEST_F(LongRunTest, EverySceneOpensOnASaveOfNonsense) {
    // Saves first, so that the keys of the user data are there to be listed.
    ASSERT_TRUE(KVO_System::UserData()->Save(false));
    // Holds its own copy of the keys, because the loop below overwrites the values they belong to.
    const Preferences::Values keys = Preferences::Instance().Saved();
    const Preferences::Value nonsense[] = {INT32_MAX, INT32_MIN, -1e30f, "nonsense"};
    for (const Preferences::Value& value : nonsense) {
        m_game.Relaunch();
        // Each key receives the value whatever type it held before, so the game also meets text
        // where it saved a number. Writing comes before Boot(), which therefore starts on the
        // nonsense.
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
