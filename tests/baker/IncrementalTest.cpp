/*
 * Bakes the same folders again and again with small changes in between, and checks what is redone,
 * kept, removed or reported. The three fields of a report are the things baked, the things left as
 * they were and the errors. Each step builds on the output of the one before, so the counts depend
 * on the order of the steps.
 */
#include "BakerTest.h"

namespace {

using namespace testing;
using IncrementalTest = BakerTest;
namespace fs = std::filesystem;

std::string Square(const std::string& a_color) {
    return "<symbol id='a' viewBox='0 0 4 4'><rect width='4' height='4' fill='var(--" + a_color + ")'/></symbol>";
}

TEST_F(IncrementalTest, BakesOnlyWhatChangedOrWentMissingAndRemovesWhatLostItsSource) {
    WriteSheet("warm", Square("coral"));
    WriteSheet("dark", Square("plum"));
    m_source.Write("sounds/ui.yaml", "a: {wave: sine, pitch: 440, length: 0.1}\nb: {wave: pinknoise, length: 0.1}");
    m_output.Write("audio/foreign.txt", "");
    // Two sheets and two sounds: each sound in a recipe file counts by itself.
    EXPECT_THAT(Bake(), FieldsAre(4, 0, IsEmpty()));
    EXPECT_THAT(Bake(), FieldsAre(0, 4, IsEmpty()));

    m_source.Write("palette.yaml", "coral: FF0000\nplum: 45284F\n");
    m_source.Write("sounds/ui.yaml", "b: {wave: pinknoise, length: 0.1}\na: {wave: sine, pitch: 441, length: 0.1}");
    // Only the sheet that uses coral and the sound with the new pitch are redone. Moving a sound
    // within its file does not matter.
    EXPECT_THAT(Bake(), FieldsAre(2, 2, IsEmpty()));

    m_source.Write("art/common.css", "rect { opacity: 0.5 }");
    fs::remove(Baked("audio/b.wav"));
    // The shared style touches both sheets, and the deleted sound is made again though its recipe
    // is unchanged.
    EXPECT_THAT(Bake(), FieldsAre(3, 1, IsEmpty()));

    fs::remove(m_source.Path() + "/art/warm.svg");
    m_source.Write("sounds/ui.yaml", "b: {wave: pinknoise, length: 0.1}");
    EXPECT_THAT(Bake(), FieldsAre(0, 2, IsEmpty()));
    for (const char* gone : {"atlases/warm.yaml", "atlases/warm.0.png", "audio/a.wav"}) {
        EXPECT_FALSE(fs::exists(Baked(gone))) << gone;
    }
    // Cleaning up removes only what was baked, not a file that came from elsewhere.
    EXPECT_TRUE(fs::exists(Baked("audio/foreign.txt")));
}

TEST_F(IncrementalTest, EachThingBakedIsCountedOnceAsItEnds) {
    WriteSheet("warm", Square("coral"));
    WriteSheet("broken", "<symbol");
    m_source.Write("sounds/ui.yaml", "a: {wave: sine, pitch: 440, length: 0.1}\nb: {wave: pinknoise, length: 0.1}");
    // Brings the sounds up to date, so that only the two rewritten sheets are left for the counted
    // bake.
    Bake();
    WriteSheet("warm", Square("plum"));
    WriteSheet("broken", "<symbol id='b'");
    std::vector<std::pair<int, std::string>> reports;
    const baker::Report report =
        baker::Bake(m_source.Path(), m_output.Path(), [&](int a_done, int a_total, auto a_what) {
            EXPECT_EQ(a_total, 2);
            reports.emplace_back(a_done, a_what);
        });
    EXPECT_THAT(report, FieldsAre(1, 2, SizeIs(1)));
    // The sheets may end in either order, but the running count must rise one by one, and a
    // failure counts as an end too.
    EXPECT_THAT(reports, UnorderedElementsAre(Pair(_, "atlases/warm"), Pair(_, "atlases/broken")));
    EXPECT_THAT(reports, ElementsAre(Pair(1, _), Pair(2, _)));
}

TEST_F(IncrementalTest, AFaultySourceKeepsFailingAndSparesItsLastResultAndTheOthers) {
    WriteSheet("first", Square("coral"));
    Bake();
    WriteSheet("second", Square("plum"));
    // The last two rounds are the same, which shows that an unchanged faulty source is tried and
    // reported again instead of passing as up to date.
    for (const std::string& content : {Square("mauve"), std::string("<symbol"), std::string("<symbol")}) {
        WriteSheet("first", content);
        EXPECT_THAT(Bake().m_errors, SizeIs(1));
        EXPECT_TRUE(fs::exists(Baked("atlases/first.0.png")));
        EXPECT_TRUE(fs::exists(Baked("atlases/second.0.png")));
    }
}

}  // namespace
