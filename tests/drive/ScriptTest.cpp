/*
 * Runs text scripts against a game and checks what comes back: the message of a failed line, the
 * JSON that a dump writes, and the faults found in broken asset files. The fixture holds one game
 * opened on the showcase scene, and FailureOf turns a DriveError into text, so that whole tables
 * of scripts can be compared with expected messages. A dump holds saved values as they stand on
 * disk, which is why preferences are flushed, or Save is sent, before it. The tests below the
 * fixture's own need no showcase: they start a Driver or check temporary overlay folders directly.
 */
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "drive/CheckAssets.h"
#include "drive/Script.h"
#include "engine/data/Yaml.h"
#include "engine/services/Preferences.h"
#include "engine/widgets/Button.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class ScriptTest : public GameTest {
protected:
    ScriptTest() : GameTest("showcase") {}

    // Returns the message of the DriveError that stopped the script, or an empty string when it
    // ran to its end, so comparing with "" demands success. Exceptions of other types pass through
    // and fail the calling test.
    std::string FailureOf(const std::string& a_script) {
        std::istringstream script(a_script);
        try {
            RunScript(m_game, script, "script");
        } catch (const DriveError& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(ScriptTest, AFailedLineSaysWhereAndWhy) {
    // Blank lines and lines that end in a comment count too: "jump" stands third, so its message
    // says script:3. Nowhere and Logo show two different faults, a name that no scene has and a
    // scene that exists but does not come.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0.1 # settle\n\njump", "script:3: unknown verb 'jump'"},
        {"wait soon", "script:1: expected SECONDS"},
        {"press 10", "expected X Y"},
        {"tap Hidden", "'Hidden' is absent, hidden, covered or disabled"},
        {"tap Covered", "'Covered' is absent, hidden, covered or disabled"},
        {"tap Disabled", "'Disabled' is absent, hidden, covered or disabled"},
        {"tap SwitchedOff", "'SwitchedOff' is absent, hidden, covered or disabled"},
        {"tap Beneath", "'Beneath' is absent, hidden, covered or disabled"},
        {"wait-scene Nowhere", "there is no scene 'Nowhere'"},
        {"wait-scene Logo", "waited 60 s in vain"},
        {"dump /no/such/folder/dump.json", "cannot write"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(message));
    // Logged after the table has run, so that this error cannot take the place of the messages
    // expected there. Play itself can be tapped; the line fails only because of the log.
    Log::Error("broken");
    EXPECT_THAT(FailureOf("tap Play"), HasSubstr("script:1: the game logged an error: broken"));
}

TEST_F(ScriptTest, DumpShowsTheScreenAndOnlyWhatIsOnDisk) {
    // The quotes and the newline need escaping in JSON, and the value must come back unchanged
    // below.
    Preferences::Instance().SetString("kept", "a \"b\"\n");
    ASSERT_TRUE(Preferences::Instance().Flush());
    // Set after the flush, so it exists in memory alone. The size of 1 expected of "saved" shows
    // that the dump leaves it out.
    Preferences::Instance().SetInt("unsaved", 1);
    const std::string file = m_assets.Path() + "/dump.json";
    ASSERT_EQ(FailureOf("wait 0.1\ndump " + file), "");

    const DataNode dump = ReadYamlFile(file);  // JSON is YAML.
    EXPECT_EQ(dump.Require("scene").AsString(), "Showcase");
    EXPECT_THAT(ReadAs<std::vector<std::string>>(dump.Require("texts")), Contains("Welcome to the \"storybook\""));
    ASSERT_EQ(dump.Require("saved").AsMap().size(), 1U);
    EXPECT_EQ(dump.Require("saved").Require("kept").AsString(), "a \"b\"\n");
    const auto& tappables = dump.Require("tappable").AsList();
    // Runs parallel to tappables, so the offset of a name here is also the index of its entry
    // there.
    std::vector<std::string> names;
    for (const DataNode& tappable : tappables) names.push_back(tappable.Require("name").AsString());
    const auto play = std::ranges::find(names, "Play");
    // Has to stop the test when Play is missing, because the offset of end() would index past the
    // list.
    ASSERT_NE(play, names.end());
    EXPECT_EQ(tappables[play - names.begin()].Require("x").AsInt(), 205);
    EXPECT_EQ(tappables[play - names.begin()].Require("y").AsInt(), 402);
    for (const char* dead : {"Disabled", "SwitchedOff", "Beneath"}) EXPECT_THAT(names, Not(Contains(dead)));
}

TEST_F(ScriptTest, AButtonTakesTapsOnceItIsEnabled) {
    m_game.RunFrames();
    int clicks = 0;
    Button& disabled = *TheWorld().FindNode("Disabled")->Get<Button>();
    Button& switchedOff = *TheWorld().FindNode("SwitchedOff")->Get<Button>();
    // Both buttons feed one counter, so the 2 expected at the end is the sum of the two taps.
    for (Button* button : {&disabled, &switchedOff}) button->Clicked().Add(button, [&clicks] { ++clicks; });
    EXPECT_FALSE(m_game.CanTap("Disabled") || m_game.CanTap("SwitchedOff") || m_game.CanTap("Beneath"));

    // Two separate switches keep these buttons dead: one is not interactable, the other's
    // component is disabled. Each is lifted on its own button, and a frame runs before the game is
    // asked again.
    disabled.SetInteractable(true);
    switchedOff.SetEnabled(true);
    m_game.RunFrames();
    EXPECT_TRUE(m_game.CanTap("Disabled") && m_game.CanTap("SwitchedOff"));
    EXPECT_FALSE(m_game.CanTap("Beneath")) << "it still lies under the other";
    m_game.Tap("Disabled");
    m_game.Tap("SwitchedOff");
    EXPECT_EQ(clicks, 2);
}

/// Saved floats, the awkward ones among them, read back by a strict JSON reader.
TEST_F(ScriptTest, DumpWritesEveryFloatAsJson) {
    // Whole numbers such as 1 and 16777216 come back as int in Python unless written with a point
    // or an exponent, -0 tests the sign, and the largest and smallest values need enough digits to
    // survive the round trip. The last three have no JSON number at all.
    const float cases[] = {0.25f,
                           1.0f,
                           -0.0f,
                           0.1f,
                           16777216.0f,
                           1e30f,
                           -1e-30f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // Two digits keep the sorted order equal to the order of cases: "float02" sorts before
        // "float10", while "float2" would sort after it. The loop that reads the output pairs
        // lines with cases by position alone.
        Preferences::Instance().SetFloat(fmt::format("float{:02}", index), cases[index]);
    }
    ASSERT_TRUE(Preferences::Instance().Flush());
    const std::string dump = m_assets.Path() + "/dump.json";
    ASSERT_EQ(FailureOf("dump " + dump), "");

    // Python's reader takes NaN and Infinity unless told not to; anything else that is not JSON it refuses.
    const std::string reader = m_assets.Write("read.py", R"(import json, sys
def refuse(name): raise ValueError(name)
saved = json.load(open(sys.argv[1]), parse_constant=refuse)["saved"]
for key in sorted(saved): print(key, type(saved[key]).__name__, repr(saved[key]))
)");
    const std::string output = m_assets.Path() + "/read.txt";
    // An exception in the reader makes python3 exit with a nonzero status, so text that is not
    // strict JSON fails here.
    ASSERT_EQ(std::system(fmt::format("python3 '{}' '{}' > '{}'", reader, dump, output).c_str()), 0);
    std::ifstream lines(output);
    for (const float expected : cases) {
        std::string key, type, text;
        ASSERT_TRUE(lines >> key >> type >> text) << expected;
        // NaN and the infinities must be dumped as null, which Python reads as None. Their text is
        // not compared.
        if (!std::isfinite(expected)) {
            EXPECT_EQ(type, "NoneType") << key;
            continue;
        }
        EXPECT_EQ(type, "float") << key << ": " << text;
        const float read = std::strtof(text.c_str(), nullptr);
        // Equality holds -0 and 0 to be the same, so the sign bit is compared as well.
        EXPECT_TRUE(read == expected && std::signbit(read) == std::signbit(expected)) << key << ": " << text;
    }
}

TEST(CommandVerbTest, SendsTheRestOfTheLineAsWritten) {
    Driver game({});
    // The first blank after "command" ends the verb and the second belongs to the text that is
    // sent, which therefore reads " Save" and matches no command.
    std::istringstream leadingBlank("wait-scene Logo\ncommand  Save");
    try {
        RunScript(game, leadingBlank, "script");
        ADD_FAILURE() << "a command with a blank before it ran";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), HasSubstr("script:2: ' Save' is no command"));
    }

    // Two separators in a row give the game an empty value.
    const std::pair<const char*, const char*> cases[] = {
        {"SetString PRM_STR_VERSION_INFO 9.9", "9.9"},
        {"SetString\tPRM_STR_VERSION_INFO\t\tlost", ""},
        {"SetString PRM_STR_VERSION_INFO 1.0", "1.0"},
        {"SetString PRM_STR_VERSION_INFO  lost", ""},
    };
    // Filled and empty values take turns in the cases, so an empty result cannot be left over from
    // a case that failed to write.
    const TemporaryFolder folder;
    std::string script;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // Each case adds three lines: set the value, save it so that the dump can see it, and dump
        // it to a file numbered by the case. One game runs them all in order.
        script += fmt::format("command {}\ncommand Save\ndump {}/{}.json\n", cases[index].first, folder.Path(), index);
    }
    std::istringstream lines(script);
    RunScript(game, lines, "script");
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const DataNode dump = ReadYamlFile(fmt::format("{}/{}.json", folder.Path(), index));
        EXPECT_EQ(dump.Require("saved").Require("PRM_STR_VERSION_INFO").AsString(), cases[index].second)
            << cases[index].first;
    }
}

TEST(AssetCheckTest, ReportsEachFaultWithItsFileAndLine) {
    const TemporaryFolder overlay;
    // The unknown sprite is named on the second line of the file, and that line is the one to be
    // reported.
    overlay.Write("scenes/Torn.yaml", "- name: a\n  Sprite: {sprite: no_such_art}");
    overlay.Write("templates/Odd.yaml", "\n\nCamera: {depth: deep}");
    // Parses well by itself; the fault is that the template written next plays it on a figure
    // without a node "Nobody". It must be reported once, at the track in this file and not at the
    // template, so four files give three faults.
    overlay.Write("animators/lost.yaml", "states:\n  Idle:\n    Nobody.rot: 0 0, 1 1");
    overlay.Write("templates/Lost.yaml", "Animator: {animator: lost}");
    EXPECT_THAT(CheckAssets({overlay.Path()}),
                testing::UnorderedElementsAre(HasSubstr("Torn.yaml:2:"), HasSubstr("Odd.yaml:3: expected a"),
                                              HasSubstr("lost.yaml:3:")));

    const TemporaryFolder stray;
    stray.Write("tables/Stray.yaml", "list: []");
    EXPECT_THAT(CheckAssets({stray.Path()}), testing::ElementsAre(HasSubstr("Stray.yaml:1: nothing names this table")));

    // A table that the game reads first stands alone, not under every name it would have resolved.
    const TemporaryFolder torn;
    torn.Write("tables/GlobalString.yaml", "list:\n  - {m_name: CONST_STR_VersionInfo, m_value: [1, 2}");
    EXPECT_THAT(CheckAssets({torn.Path()}), testing::ElementsAre(HasSubstr("GlobalString.yaml:2:")));
}

TEST(DataFaultTest, ATornTableEndsTheRunWhenTheGameFirstReadsIt) {
    const TemporaryFolder torn;
    torn.Write("tables/Speed.yaml", "list:\n  - {m_stageNum: [0}");
    Driver::Options options;
    options.m_overlays = {torn.Path()};
    Driver game(options);
    // The game gets this far with the torn table already in its overlay; the fault has to come up
    // only on the way into Speed.
    game.WaitScene("Logo");
    game.Command("GotoScene Speed");
    try {
        game.WaitScene("Speed");
        ADD_FAILURE() << "Speed was played with a torn table";
    } catch (const engine::FileFault& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("Speed.yaml:2:"));
    }
}

}  // namespace
