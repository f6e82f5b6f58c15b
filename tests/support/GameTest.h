#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "framework/Prelude.h"

/// A freshly launched game on an empty profile, played through the driver. An error left in the log fails the test.
class GameTest : public testing::Test {
protected:
    /// `a_fixture` names a folder of `tests/fixtures` to lay over the assets.
    explicit GameTest(const std::string& a_fixture = "", Driver::Options a_options = {});
    ~GameTest() override;

    /// Adds a data file for this test alone, such as "scenes/Arena.yaml".
    void WriteAsset(const std::string& a_path, const std::string& a_text);
    /// The first active T in the game; throws when there is none.
    template <class T>
    static T& Find() {
        const std::vector<T*> all = TheWorld().FindAll<T>();
        if (all.empty()) throw DriveError("there is no active " + ShortTypeName(typeid(T)));
        return *all.front();
    }

    TemporaryFolder m_assets;
    Driver m_game;
};
