/*
 * Runs the engine without a game scene: the constructor starts it over the asset folders, tests
 * build nodes and step frames by hand, and the destructor checks the log.
 */
#include "support/EngineTest.h"

#include "app/ComponentTypes.h"
#include "app/Installation.h"
#include "engine/core/NodeBuilder.h"
#include "engine/data/Yaml.h"

using namespace engine;

EngineTest::EngineTest() {
    RegisterEngineTypes();
    Runtime::Options options{Installation::AssetFolders(), m_profile.Path()};
    options.m_assetFolders.push_back(m_assets.Path());
    m_runtime.emplace(options);
}

EngineTest::~EngineTest() {
    // The engine ends before the log is read, so errors from its shutdown count too.
    m_runtime.reset();
    EXPECT_THAT(m_log.TakeErrors(), testing::IsEmpty());
}

void EngineTest::WriteAsset(const std::string& a_path, const std::string& a_text) {
    m_assets.Write(a_path, a_text);
    Assets().Rescan();
}

Node* EngineTest::Build(const std::string& a_yaml, Node* a_parent) {
    const Blueprint blueprint = Blueprint::OfData(ParseYaml(a_yaml, "test.yaml"));
    NodeBuilder builder;
    Node* node = builder.Add(blueprint, a_parent);
    // Wiring waits until the whole blueprint has been added, and life begins last.
    builder.Wire();
    builder.BringToLife();
    return node;
}

void EngineTest::RunFrames(int a_count, double a_frameSeconds) {
    for (int frame = 0; frame < a_count; ++frame) m_runtime->RunFrame(a_frameSeconds);
}

void EngineTest::RunSeconds(double a_seconds) {
    // Rounded to whole frames at 60 a second: 0.5 seconds are 30 frames.
    RunFrames(static_cast<int>(std::lround(a_seconds * 60)));
}

std::string EngineTest::DataErrorOf(const std::function<void()>& a_action) {
    try {
        a_action();
    } catch (const DataError& error) {
        return error.what();
    }
    // Reached when nothing was thrown; other exceptions pass through to the test.
    return {};
}
