// Coverage-guided fuzzing of the data loader: each input is the text of one data file. Its first byte picks what the
// file is read as: a scene, a table of some of the game's rows, or an animator. A fault must be a DataError that names
// a file and line; any other exception, or a crash, is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "drive/Driver.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Asset.h"
#include "engine/core/Core.h"
#include "engine/core/NodeBuilder.h"
#include "engine/data/DataError.h"
#include "engine/data/Yaml.h"
#include "framework/tables/KVO_List_Sound.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "framework/tables/RunnerFacialRows.h"

using namespace engine;

namespace {

constexpr const char* kFile = "fuzz.yaml";

/// Never destroyed: at exit the run-wide statics may already be gone.
Driver* s_game = nullptr;

void ReadScene(const DataNode& a_data) {
    std::vector<Blueprint> roots;
    for (const DataNode& root : a_data.AsList()) roots.push_back(Blueprint::OfData(root));
    NodeBuilder builder;
    for (const Blueprint& root : roots) builder.Add(root, nullptr);
    builder.Wire();
    for (Component* component : builder.Components()) component->OnCheck();
}

void ReadTables(const DataNode& a_data) {
    ReadAs<Table<KVO_List_StageParam>>(a_data);
    ReadAs<Table<KVO_List_Sound>>(a_data);
    ReadAs<Table<RZT_List_FacialParam>>(a_data);
}

[[noreturn]] void Report(const std::string& a_what) {
    std::fprintf(stderr, "FINDING: %s\n", a_what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    if (a_size == 0) return 0;
    if (!s_game) s_game = new Driver(Driver::Options{});
    const std::string text(reinterpret_cast<const char*>(a_data) + 1, a_size - 1);
    try {
        const DataNode data = ParseYaml(text, kFile);
        switch (a_data[0] % 3) {
            case 0: ReadScene(data); break;
            case 1: ReadTables(data); break;
            default: LoadAnimatorGraph(data); break;
        }
    } catch (const DataError& fault) {
        // A value given to a nested template may be faulted where the template uses it.
        static const std::regex kPlace(R"(\.(yaml|cpp|h):[0-9]+: )");
        if (!std::regex_search(fault.what(), kPlace)) Report(std::string("a fault with no place: ") + fault.what());
    } catch (const std::exception& failure) {
        Report(std::string("not a data fault: ") + failure.what());
    }
    s_game->Logged().TakeErrors();
    return 0;
}
