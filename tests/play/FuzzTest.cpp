/*
 * Throws random commands at the running game and random damage at its data files, and checks that
 * the answer is a plain refusal or a fault with a file and line. The dice start from a fixed seed
 * and Effort() scales the number of rounds. Damaged files are written to a temporary overlay that
 * is handed to CheckAssets, so the assets themselves are only read.
 */
#include <filesystem>
#include <random>

#include "app/Installation.h"
#include "drive/CheckAssets.h"
#include "engine/data/Yaml.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "support/Effort.h"
#include "support/PlayTest.h"

namespace {

// Words at the edges of what a parser takes: the limits of 32-bit integers and values past them,
// numbers too large or too small for a normal float, YAML brackets and aliases, and a byte that is
// not valid UTF-8.
const std::vector<std::string> kOddWords{
    "",    "0",   "-1",   "1",    "7",          "0.5",         "-0",         "1e39",
    "nan", "inf", "true", "~",    "2147483647", "-2147483648", "4294967296", "99999999999999999999",
    "..",  "^",   "[]",   "{}",   "../Title",   "$x",          "${",         "*a",
    "%s",  "{0}", "ソ",   "\xff", "[1, 2, 3]",  "{a: 1}",      "1e-40",      "[[]]"};

template <class T>
const T& Pick(std::mt19937& a_dice, const std::vector<T>& a_choices) {
    // The list must not be empty, as the remainder would divide by zero. The result refers into
    // the list and lives no longer than it.
    return a_choices[a_dice() % a_choices.size()];
}

class CommandFuzzTest : public PlayTest {};

TEST_F(CommandFuzzTest, NoCommandWithAnyArgumentsBreaksTheGame) {
    ASSERT_TRUE(KVO_System::UserData()->Save(false));
    const std::vector<std::string_view> commands = KVO_GlobalCommand::CommandNames();
    std::vector<std::string> keys, scenes = Assets().Names("scenes");
    for (const auto& [key, value] : Preferences::Instance().Saved()) keys.push_back(key);
    Enter("Title");

    std::mt19937 dice(1);
    for (int round = 0; round < 1500 * Effort(); ++round) {
        std::string text(Pick(dice, commands));
        if (text == "ScreenShot" || text == "Share") continue;  // They take no arguments, and much time.
        // Adds none to three words. A quarter of them are saved keys, a quarter scene names and
        // the other half odd words.
        for (unsigned words = dice() % 4; words > 0; --words) {
            const unsigned kind = dice() % 4;
            text += " ,\t"[dice() % 3] + Pick(dice, kind == 0 ? keys : kind == 1 ? scenes : kOddWords);
        }
        m_game.Command(text);
        // Runs 0 to 5 frames, so the next command can fall into the middle of what this one
        // started.
        m_game.RunFrames(static_cast<int>(dice() % 6));
        // A refusal is logged in plain words; a failure inside a component is logged with "Type on 'node'".
        ASSERT_THAT(m_game.Logged().TakeErrors(), testing::Each(testing::Not(testing::HasSubstr(" on '"))))
            << "after '" << text << "' in " << TheWorld().ActiveSceneName() << ", round " << round;
    }
}

TEST_F(CommandFuzzTest, AClearAtAnyMomentOfARunsStartBreaksNothing) {
    m_game.Command("GameStart VelkorTutorial");
    for (int frames = 0; frames < 30; frames += 2) {
        SCOPED_TRACE(fmt::format("{} frames into the run", frames));
        Enter("Home");
        m_game.Command("GotoScene Velkor");
        m_game.WaitUntil([] { return TheWorld().ActiveSceneName() == "Velkor"; }, "the runner", 2);
        m_game.RunFrames(frames);
        m_game.Command("GameClear");
        m_game.Wait(1);
        ASSERT_THAT(m_game.Logged().TakeErrors(), testing::IsEmpty());
    }
}

/// Swaps a word for an odd one, or drops or doubles a stretch.
std::string Mutate(std::mt19937& a_dice, std::string a_text) {
    // The text must not be empty, or the remainder would divide by zero.
    const std::size_t at = a_dice() % a_text.size();
    const std::size_t length = 1 + a_dice() % 40;
    const unsigned kind = a_dice() % 6;
    if (kind == 0) return a_text.erase(at, length);
    if (kind == 1) return a_text.insert(at, a_text.substr(at, length));
    // If no separator comes before the place, npos + 1 wraps to 0 and the word starts with the
    // text. In "a: 12, b" with the place on the 2, the word runs from index 3 up to the comma at
    // 5, so "12" is swapped.
    const std::size_t start = a_text.find_last_of(" [{\n", at) + 1;
    return a_text.replace(start, a_text.find_first_of(" ,]}\n", start) - start, Pick(a_dice, kOddWords));
}

TEST(DataFuzzTest, ADamagedFileGivesFaultsAndNeverACrash) {
    namespace fs = std::filesystem;
    const fs::path assets = Installation::SourceFolder() + "/assets";
    std::vector<fs::path> files;
    for (const char* kind : {"scenes", "templates", "animators", "tables"}) {
        for (const auto& entry : fs::recursive_directory_iterator(assets / kind)) {
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), assets));
        }
    }
    // Directory iteration has no fixed order, so without the sort the same dice could pick other
    // files on another machine.
    std::ranges::sort(files);

    std::mt19937 dice(1);
    std::size_t faultCount = 0;
    for (int round = 0; round < 8 * Effort(); ++round) {
        // One check takes many damaged files at once, as each fault stops only the file that it lies in.
        const TemporaryFolder overlay;
        for (int count = 0; count < 12; ++count) {
            const fs::path& file = Pick(dice, files);
            // Damage starts from the untouched file each time, so it does not pile up when a file
            // is drawn twice.
            overlay.Write(file, Mutate(dice, ReadWholeFile(assets / file)));
        }
        const std::set<std::string> faults = CheckAssets({overlay.Path()});
        faultCount += faults.size();
        EXPECT_THAT(faults, testing::Each(testing::ContainsRegex("\\.(yaml|cpp|h):[0-9]+: "))) << "round " << round;
    }
    // Each() also holds for an empty set, so this makes sure that some of the damage was noticed
    // at all.
    EXPECT_GT(faultCount, 0U);
}

TEST(DataFuzzTest, WhatTheFuzzFoundNamesItsFile) {
    struct Case {
        std::string m_file, m_text, m_fault;
    };
    const Case cases[] = {
        // A table's list made a plain value, beside a topic of the table that has columns of its own.
        {"tables/sound/SoundBGM.yaml", "list: 7\n", "SoundBGM\\.[a-z]+\\.yaml:[0-9]+: 'list' is already set"},
    };
    for (const Case& one : cases) {
        const TemporaryFolder overlay;
        overlay.Write(one.m_file, one.m_text);
        EXPECT_THAT(CheckAssets({overlay.Path()}), testing::Contains(testing::ContainsRegex(one.m_fault)))
            << one.m_file;
    }
}

}  // namespace
