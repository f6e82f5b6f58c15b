/*
 * Turns an ABC score into sound with two programs: abc2midi writes a MIDI file, and fluidsynth
 * plays it into a recording. The length comes from the MIDI file, since the recording also holds
 * what rings on. The steps pass fixed file names through the scratch folder, so performances made
 * at the same time need separate folders.
 */
#include "baker/audio/Performance.h"

#include <cstdio>
#include <sstream>

#include "baker/Files.h"
#include "baker/audio/MidiLength.h"
#include "baker/audio/Process.h"
#include "engine/data/Yaml.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSoundBank = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// The converter carries on past anything; even its warnings mean voices that drift apart.
void ThrowFirstComplaint(const std::string& a_output) {
    std::istringstream lines(a_output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        long number = 1;
        int messageStart = 0;
        std::sscanf(line.c_str(), "%*s in line-char %ld-%*d : %n", &number, &messageStart);
        throw ScoreError(number, line.substr(messageStart));
    }
}

}  // namespace

Performance Performance::Of(const std::string& a_score, Room a_room, const fs::path& a_scratch) {
    const fs::path score = a_scratch / "score.abc";
    const fs::path midi = a_scratch / "score.mid";
    const fs::path recording = a_scratch / "score.wav";
    WriteFile(score, a_score);
    // A file left by an earlier run would pass the check below and be played in place of this
    // score.
    fs::remove(midi);
    ThrowFirstComplaint(RunProgram({"abc2midi", score, "-o", midi}, a_scratch));
    if (!fs::exists(midi)) throw ScoreError(1, "expected a tune, from an X: line to a K: line and its notes");
    const double seconds = MidiLength(engine::ReadWholeFile(midi));
    if (seconds <= 0.0) throw ScoreError(1, "the tune has no notes");

    if (!fs::exists(kSoundBank)) throw std::runtime_error(std::string("the sound bank is missing: ") + kSoundBank);
    // The empty command file keeps the user's own synthesizer settings out of the result.
    RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "--chorus=0",
                a_room == Room::Hall ? "--reverb=1" : "--reverb=0", "-r", std::to_string(Wave::kSampleRate), "-O",
                "float", "-T", "wav", "-F", recording, kSoundBank, midi},
               a_scratch);
    return {Wave::Load(recording), seconds};
}

}  // namespace baker
