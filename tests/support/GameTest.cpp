/*
 * Launches the game over the test's overlay folders, and at the end quits it and checks its log.
 */
#include "support/GameTest.h"

#include "app/Installation.h"

namespace {

Driver::Options WithOverlays(Driver::Options a_options, const std::string& a_fixture, const std::string& a_own) {
    if (!a_fixture.empty())
        a_options.m_overlays.push_back(Installation::SourceFolder() + "/tests/fixtures/" + a_fixture);
    // The test's own folder comes after the fixture.
    a_options.m_overlays.push_back(a_own);
    return a_options;
}

}  // namespace

GameTest::GameTest(const std::string& a_fixture, Driver::Options a_options)
    : m_game(WithOverlays(std::move(a_options), a_fixture, m_assets.Path())) {}

GameTest::~GameTest() {
    // Quitting first lets errors logged on the way out fail the test as well.
    m_game.Quit();
    EXPECT_THAT(m_game.Logged().TakeErrors(), testing::IsEmpty());
}

void GameTest::WriteAsset(const std::string& a_path, const std::string& a_text) {
    m_assets.Write(a_path, a_text);
    Assets().Rescan();
}
