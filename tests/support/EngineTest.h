#pragma once

#include <gmock/gmock.h>

#include "engine/core/Core.h"
#include "engine/core/LogRecorder.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/host/Runtime.h"

/// A fresh engine with no scene, over the game's assets and a folder of the test's own.
/// An error left in the log fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Adds a data file, such as "templates/Box.yaml".
    void WriteAsset(const std::string& a_path, const std::string& a_text);
    /// Instantiates one node written as in a scene file.
    engine::Node* Build(const std::string& a_yaml, engine::Node* a_parent = nullptr);
    void RunFrames(int a_count = 1, double a_frameSeconds = 1.0 / 60.0);
    void RunSeconds(double a_seconds);
    /// The message of the DataError that the action throws, or an empty text.
    static std::string DataErrorOf(const std::function<void()>& a_action);

    engine::LogRecorder m_log;
    engine::TemporaryFolder m_assets;
    engine::TemporaryFolder m_profile;
    std::optional<engine::Runtime> m_runtime;
};
