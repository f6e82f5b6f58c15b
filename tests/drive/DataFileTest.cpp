#include <filesystem>

#include "app/Installation.h"
#include "drive/CheckAssets.h"
#include "drive/Driver.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/data/DataError.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

/// Every data file that the game reads, as paths from the assets folder.
std::vector<std::string> ShippedDataFiles() {
    const fs::path assets = Installation::SourceFolder() + "/assets";
    std::vector<std::string> files{"settings.yaml", "palette.yaml"};
    for (const char* kind : {"scenes", "templates", "animators", "tables"}) {
        for (const auto& entry : fs::recursive_directory_iterator(assets / kind)) {
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), assets).string());
        }
    }
    std::ranges::sort(files);
    return files;
}

constexpr int kShards = 8;

/// An empty file once read as an empty list or map: a scene with nothing to tap, or a template that spawned no node
/// for the code that expects one. The files are dealt into shards that run side by side.
class EmptiedFileTest : public testing::TestWithParam<int> {};

TEST_P(EmptiedFileTest, TheCheckNamesEveryEmptiedFile) {
    const std::vector<std::string> files = ShippedDataFiles();
    ASSERT_GT(files.size(), 500U);
    for (std::size_t index = GetParam(); index < files.size(); index += kShards) {
        const engine::TemporaryFolder overlay;
        const std::string emptied = overlay.Write(files[index], "");
        EXPECT_THAT(CheckAssets({overlay.Path()}), Contains(HasSubstr(emptied + ":1: the file holds nothing")));
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EmptiedFileTest, testing::Range(0, kShards));

TEST(DataFileTest, AFileThatIsNotWhatItsFolderHoldsIsNamed) {
    struct Case {
        std::string m_file, m_text, m_fault;
    };
    const Case cases[] = {
        {"scenes/Title.yaml", "# Only a comment.\n", "Title.yaml:1: the file holds nothing"},
        {"scenes/Title.yaml", "\n{name: Camera}\n",
         "Title.yaml:2: expected a list of the scene's root nodes, found a map"},
        {"templates/ui/header/UIShareButton.yaml", "- name: Button\n",
         "UIShareButton.yaml:1: expected a map that describes a node, found a list"},
        {"templates/ui/header/UIShareButton.yaml", "~\n", "UIShareButton.yaml:1: the file holds nothing"},
        {"animators/ui/ui_button.yaml", "7\n", "ui_button.yaml:1: expected a map of an animator's states, found '7'"},
        {"tables/sound/SoundBGM.yaml", "[]\n", "SoundBGM.yaml:1: expected a map that holds a table, found a list"},
        // A topic joined to its table is held to the same.
        {"tables/sound/SoundBGM.battle.yaml", "", "SoundBGM.battle.yaml:1: the file holds nothing"},
        {"settings.yaml", "", "settings.yaml:1: the file holds nothing; expected a map"},
    };
    for (const Case& one : cases) {
        const engine::TemporaryFolder overlay;
        overlay.Write(one.m_file, one.m_text);
        EXPECT_THAT(CheckAssets({overlay.Path()}), Contains(HasSubstr(one.m_fault))) << one.m_file;
    }
}

TEST(DataFileTest, AnOversizedFileIsRefusedBeforeItIsParsed) {
    const engine::TemporaryFolder overlay;
    // Rows that would parse, over 8 MiB: the fault has to come from the size, not from the text.
    std::string rows = "list:\n";
    while (rows.size() <= 8 << 20) rows += "  - {m_name: CONST_STR_VersionInfo, m_value: '1.0.0'}\n";
    const std::string file = overlay.Write("tables/GlobalString.yaml", rows);
    EXPECT_THAT(CheckAssets({overlay.Path()}),
                testing::ElementsAre(HasSubstr(file + ":1: the file has " + std::to_string(rows.size()) + " bytes")));
}

TEST(DataFileTest, AnEmptiedFileEndsTheRunWhenTheGameFirstReadsIt) {
    for (const std::string file : {"scenes/Logo.yaml", "templates/ui/header/UIShareButton.yaml"}) {
        const engine::TemporaryFolder overlay;
        const std::string emptied = overlay.Write(file, "");
        Driver::Options options;
        options.m_overlays = {overlay.Path()};
        Driver game(options);
        try {
            game.WaitScene("Title");
            ADD_FAILURE() << "the game played on without " << file;
        } catch (const engine::FileFault& fault) {
            EXPECT_THAT(fault.what(), HasSubstr(emptied + ":1: the file holds nothing"));
        }
    }
}

}  // namespace
