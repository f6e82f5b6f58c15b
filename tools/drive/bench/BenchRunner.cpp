/*
 * Measures frames of the runner in two stages, then compares a course with one four times as long
 * to see whether length makes a frame dearer. In all of them RunnerBot steers before each frame is
 * stepped. The compared courses are written as templates into a temporary overlay, and every
 * measurement of them starts a new Driver.
 */
#include <fmt/format.h>

#include "drive/Driver.h"
#include "drive/bench/Bench.h"
#include "drive/bots/RunnerBot.h"
#include "framework/Prelude.h"
#include "runner/hub/RZT_VelkorSystem.h"

namespace {

/// The last hard stage: the longest, in rain and lightning.
constexpr int kBusiestStage = 26;
constexpr const char* kBusiestCourse = "CourseStormHeart";
constexpr int kEndingStage = 17;
constexpr int kComparedFrames = 1200;
// With 1200 frames, drawing one in 40 gives 30 drawn samples, from frame 0 to frame 1160.
constexpr int kFramesPerDrawing = 40;
constexpr int kComparedRounds = 3;
constexpr double kMostLongCourseCost = 1.25;

/// The busiest map laid end to end, with a goal only in its last copy.
std::string RepeatedCourse(int a_copies) {
    const DataNode course = Assets().Read("templates", kBusiestCourse);
    // The map is looked for in the course's last child, so that child must hold the TileMap.
    const std::string rows = course.Find("children")->AsList().back().Find("TileMap")->Find("rows")->AsString();
    std::string text = "RZT_StageStructure: {}\nchildren:\n- use: MapStorm\n  TileMap:\n    rows: |\n      ";
    for (int copy = 1; copy <= a_copies; ++copy) {
        for (const char key : rows + "\n") {
            // With 4 copies, the goals of copies 1 to 3 turn into '.' and the fourth keeps its
            // own; a single copy stays as it is.
            text += key == 'G' && copy < a_copies ? '.' : key;
            // Each row of the YAML block needs the same indent as the first, or the block would
            // end there.
            if (key == '\n') text += "      ";
        }
    }
    return text;
}

/// Median milliseconds.
struct FrameCost {
    // The two figures are kept apart, so they may come from different rounds. Both start at
    // infinity, so the first round always replaces them.
    void KeepLower(FrameCost a_other) {
        m_stepped = std::min(m_stepped, a_other.m_stepped);
        m_drawn = std::min(m_drawn, a_other.m_drawn);
    }

    double m_stepped = INFINITY;
    double m_drawn = INFINITY;
};

FrameCost MeasureCourse(const std::string& a_course) {
    // Declared before the driver, so the folder outlasts the game that reads from it.
    const TemporaryFolder overlay;
    // Stored under the name of the shipped course, so that the stage runs on this text.
    overlay.Write(fmt::format("templates/{}.yaml", kBusiestCourse), a_course);
    Driver::Options options;
    options.m_overlays = {overlay.Path()};
    Driver driver(options);
    RunnerBot::StartRun(driver, kBusiestStage);
    RunnerBot bot(RunnerBot::RouteFor(kBusiestStage));
    std::vector<double> stepped, drawn;
    for (int frame = 0; frame < kComparedFrames; ++frame) {
        bot.Steer(driver);
        stepped.push_back(Bench::Time([&] { driver.RunFrames(); }));
        // A drawn frame is the step just timed plus the drawing after it, for example 1.5 + 2 =
        // 3.5 ms.
        if (frame % kFramesPerDrawing == 0) drawn.push_back(stepped.back() + Bench::DrawTime());
    }
    driver.ThrowLoggedErrors();
    return {Bench::Percentile(stepped, 0.5), Bench::Percentile(drawn, 0.5)};
}

void CompareCourseLengths(Bench& a_bench) {
    std::string usualCourse, longCourse;
    {
        // Reading the assets needs a running game. The block ends it before the measured ones
        // start.
        const Driver reader({});
        // The usual course is rebuilt the same way too, so the two differ only in their length.
        usualCourse = RepeatedCourse(1);
        longCourse = RepeatedCourse(4);
    }
    // The best of some alternating rounds, so that a busy moment of the machine does not decide the ratio.
    FrameCost usual, longer;
    for (int round = 0; round < kComparedRounds; ++round) {
        usual.KeepLower(MeasureCourse(usualCourse));
        longer.KeepLower(MeasureCourse(longCourse));
    }
    const Bench::Target target = Bench::Target::AtMost(kMostLongCourseCost);
    a_bench.Report("Velkor, 4 times as long", "stepped frame", longer.m_stepped / usual.m_stepped, "x", target);
    a_bench.Report("Velkor, 4 times as long", "drawn frame", longer.m_drawn / usual.m_drawn, "x", target);
}

void MeasureStage(Bench& a_bench, Driver& a_driver, int a_stage, const std::string& a_subject, double a_fromSecond) {
    RunnerBot::StartRun(a_driver, a_stage);
    RunnerBot bot(RunnerBot::RouteFor(a_stage));
    // The run up to the wanted second is steered and stepped but not timed.
    for (double time = 0; time < a_fromSecond; time += a_driver.FrameSeconds()) {
        bot.Steer(a_driver);
        a_driver.RunFrames();
    }
    a_bench.MeasurePlay(a_driver, a_subject, Bench::kGameLayers, [&] { bot.Steer(a_driver); });
    // Frames after the end of a run would not show the cost of running, so an early end is an
    // error.
    if (RZT_VelkorSystem::IsGameEnd()) throw DriveError("the run ended while it was being measured");
}

}  // namespace

void BenchRunner(Bench& a_bench) {
    // The drawn frames of a measurement follow its ten stepped seconds; this puts a lightning strike among them.
    constexpr double kBeforeStrikeSeconds = 16;
    {
        Driver driver({});
        a_bench.Enter(driver, "Velkor");
        MeasureStage(a_bench, driver, kBusiestStage, "Velkor, busiest stage", kBeforeStrikeSeconds);
    }
    {
        Driver driver({});
        MeasureStage(a_bench, driver, kEndingStage, "Velkor, ending in sepia", 0);
    }
    CompareCourseLengths(a_bench);
}
