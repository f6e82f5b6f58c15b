#include "baker/audio/Sounds.h"

#include "baker/audio/Recipe.h"
#include "baker/audio/Synthesis.h"
#include "engine/data/Yaml.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

/// Raise this when a change to the baker should bake every sound again.
constexpr int kRevision = 1;

/// The value without its comments, layout or position, none of which changes the sound.
std::string Flatten(const engine::DataNode& a_data) {
    if (a_data.IsScalar()) return a_data.AsString();
    std::string text = "{";
    for (const engine::DataNode& child : a_data.IsList() ? a_data.AsList() : a_data.AsMap()) {
        text += child.Key() + ":" + Flatten(child) + ";";
    }
    return text + "}";
}

}  // namespace

std::vector<Job> PlanSounds(const fs::path& a_file, const fs::path&) {
    const engine::DataNode recipes = engine::ReadYamlFile(a_file);
    std::vector<Job> jobs;
    for (const engine::DataNode& data : recipes.AsMap()) {
        const auto bake = [name = data.Key(), recipe = Recipe::Read(data)](const fs::path& a_results,
                                                                           const fs::path& a_scratch) {
            Synthesize(recipe, a_scratch).SaveWav(a_results / (name + ".wav"));
        };
        jobs.push_back({.m_folder = "audio",
                        .m_name = data.Key(),
                        .m_source = a_file,
                        .m_line = data.Where().m_line,
                        .m_inputs = std::to_string(kRevision) + Flatten(data),
                        .m_bake = bake});
    }
    return jobs;
}

}  // namespace baker
