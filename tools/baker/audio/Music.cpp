/*
 * Plans one job for each score: play it in the hall, master the wave and save it as Ogg. Planning
 * only reads the score; the rest happens when the job's function runs.
 */
#include "baker/audio/Music.h"

#include "baker/BakeError.h"
#include "baker/audio/Performance.h"
#include "engine/data/Yaml.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

/// Raise this when a change to the baker should bake every tune again.
constexpr int kRevision = 1;
constexpr float kLoudnessDecibels = -20.0f;
constexpr double kLoudnessWindow = 8.0;
/// Leaves room for the overshoot of lossy encoding.
constexpr float kCeiling = 0.75f;
constexpr double kEndFadeSeconds = 0.05;

Wave Master(Performance a_performance, bool a_loops) {
    Wave wave = std::move(a_performance.m_wave);
    // The recording rings on past the score, so a loop wraps at the score's length and not at the
    // recording's end.
    if (a_loops) wave.WrapAt(a_performance.m_seconds);
    wave.Normalize(1.0f);
    // The window shrinks for short tunes: one of 3 seconds is measured over 3, not 8.
    wave.Scale(FromDecibels(kLoudnessDecibels) / wave.Loudness(std::min(kLoudnessWindow, a_performance.m_seconds)));
    // Follows the gain, which can lift peaks above the ceiling.
    wave.Limit(kCeiling);
    if (!a_loops) {
        wave.TrimSilence();
        wave.FadeOut(kEndFadeSeconds);
    }
    return wave;
}

}  // namespace

std::vector<Job> PlanMusic(const fs::path& a_file, const fs::path&) {
    const std::string score = engine::ReadWholeFile(a_file);
    const std::string name = a_file.stem();
    const auto bake = [=](const fs::path& a_results, const fs::path& a_scratch) {
        // The added newline lets the mark match on the first line too, yet still only at the start
        // of a line.
        const bool loops = ("\n" + score).find("\n%%once") == std::string::npos;
        try {
            Master(Performance::Of(score, Performance::Room::Hall, a_scratch), loops)
                .SaveOgg(a_results / (name + ".ogg"));
        } catch (const ScoreError& error) {
            // The score's error knows its line but not its file.
            throw BakeError(a_file, error.m_line, error.what());
        }
    };
    return {{.m_folder = "audio",
             .m_name = name,
             .m_source = a_file,
             .m_inputs = std::to_string(kRevision) + score,
             .m_bake = bake}};
}

}  // namespace baker
