/*
 * Renders a recipe into one mono wave: sox makes the raw tones and applies the effects, while
 * shaping, mixing and levelling happen in memory. Layers are brought to their own gains and
 * summed, then the sum gets the recipe's effects, its ends are treated, and its level is set last.
 * The sox runs share fixed file names in the scratch folder, so two sounds must not use one folder
 * at the same time.
 */
#include "baker/audio/Synthesis.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "baker/audio/Performance.h"
#include "baker/audio/Process.h"
#include "baker/audio/Recipe.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

constexpr float kLoudnessDecibels = -14.0f;
constexpr double kLoudnessWindow = 0.1;
constexpr float kPeakDecibels = -3.0f;
constexpr float kCeiling = 0.95f;
/// Effects work in fixed point and would clip a boost of a full-scale signal.
constexpr float kHeadroomPeak = 0.1f;
/// Edged waves are made at a higher rate, or their overtones would fold back out of tune.
constexpr int kOversampling = 4;
constexpr float kDecayPower = 2.5f;
constexpr double kShortestFade = 0.002;
constexpr double kLoopBlendShare = 0.2;
constexpr const char* kRoomForEchoes = "pad 0 2 ";

/// Runs sox on the input that the first words name, through the effects.
Wave RunSox(std::vector<std::string> a_command, const std::string& a_effects, const fs::path& a_scratch) {
    const fs::path result = a_scratch / "result.wav";
    // The order matters to sox: global options, input, output options and file, then effects. -R
    // keeps its random numbers the same from run to run, so a recipe bakes alike each time.
    a_command.insert(a_command.begin(), {"sox", "-R", "-V1"});
    a_command.insert(a_command.end(), {"-r", std::to_string(Wave::kSampleRate), "-c", "1", "-e", "float", result});
    // Words are split at white space alone, so quotes do not hold an effect's argument together.
    std::istringstream words(a_effects);
    for (std::string word; words >> word;) a_command.push_back(word);
    RunProgram(std::move(a_command), a_scratch);
    return Wave::Load(result);
}

// Without effects the wave keeps its level; otherwise its peak is first set to kHeadroomPeak, so
// callers have to set the level again afterwards. A silent wave with effects throws in Normalize.
Wave ApplyEffects(Wave a_wave, const std::string& a_effects, const fs::path& a_scratch) {
    if (a_effects.empty()) return a_wave;
    const fs::path input = a_scratch / "input.wav";
    a_wave.Normalize(kHeadroomPeak);
    a_wave.SaveDraft(input);
    return RunSox({input}, a_effects, a_scratch);
}

Wave MakeTone(const Recipe::Layer& a_layer, Recipe::Tone a_tone, const fs::path& a_scratch) {
    const bool isEdged = a_layer.m_wave == "square" || a_layer.m_wave == "sawtooth";
    // A square wave is made at 4 x 44100 = 176400 Hz, and RunSox's output rate brings it back to
    // 44100.
    const std::string rate = std::to_string(Wave::kSampleRate * (isEdged ? kOversampling : 1));
    // sox's other sweep mark gives a flat line instead of a falling edged or triangle wave.
    const bool isFallingShape = a_layer.m_wave != "sine" && a_tone.m_toHertz < a_tone.m_fromHertz;
    const std::string pitch =
        a_tone.m_fromHertz == a_tone.m_toHertz
            ? fmt::to_string(a_tone.m_fromHertz)
            : fmt::format("{}{}{}", a_tone.m_fromHertz, isFallingShape ? '-' : '/', a_tone.m_toHertz);
    const std::string effects = fmt::format("synth {:.4f} {} {} vol {} {}", a_layer.m_length, a_layer.m_wave, pitch,
                                            kHeadroomPeak, a_layer.m_effects);
    return RunSox({"-r", rate, "-n"}, effects, a_scratch);
}

/// Rises over the attack, stays for the hold, and dies away over the rest.
void Shape(Wave& a_wave, const Recipe::Layer& a_layer) {
    // A 0.5 s tone with an attack of 0.01 and a hold of 0.09 dies away over its last 0.4 s. When
    // attack and hold fill the whole length, the shortest fade still prevents a click.
    a_wave.FadeIn(std::max<double>(a_layer.m_attack, kShortestFade));
    a_wave.FadeOut(std::max(a_wave.Seconds() - a_layer.m_attack - a_layer.m_hold, kShortestFade), kDecayPower);
}

Wave MakeTones(const Recipe::Layer& a_layer, const fs::path& a_scratch) {
    Wave tones;
    for (size_t i = 0; i < a_layer.m_tones.size(); ++i) {
        Wave tone = MakeTone(a_layer, a_layer.m_tones[i], a_scratch);
        if (!a_layer.m_isSteady) Shape(tone, a_layer);
        // Tones longer than the step overlap and add up; with a step of 0.1 the third starts at
        // 0.2 s.
        tones.Mix(tone, static_cast<double>(i) * a_layer.m_step);
    }
    return tones;
}

Wave PlayPhrase(const Recipe::Layer& a_layer, const fs::path& a_scratch) {
    Wave phrase = Performance::Of(a_layer.m_score, Performance::Room::Dry, a_scratch).m_wave.Mono();
    phrase = ApplyEffects(std::move(phrase), a_layer.m_effects, a_scratch);
    // Trimming comes before the cut, so that the length counts from the first audible sample.
    phrase.TrimSilence();
    if (a_layer.m_length > 0.0f) {
        phrase.CutAt(a_layer.m_length);
        Shape(phrase, a_layer);
    }
    return phrase;
}

}  // namespace

Wave Synthesize(const Recipe& a_recipe, const fs::path& a_scratch) {
    Wave sound;
    for (const Recipe::Layer& layer : a_recipe.m_layers) {
        Wave wave = layer.m_score.empty() ? MakeTones(layer, a_scratch) : PlayPhrase(layer, a_scratch);
        // The gain sets the layer's peak, whatever level it was made at: 0 dB gives 1, -20 dB
        // gives 0.1. A silent layer throws here.
        wave.Normalize(FromDecibels(layer.m_gain));
        sound.Mix(wave, layer.m_start);
    }

    if (a_recipe.m_loops) {
        sound = ApplyEffects(std::move(sound), a_recipe.m_effects, a_scratch);
        // A fifth of the length goes into the blend, so 5 s of sound become a loop of 4 s.
        sound.CrossfadeEnds(sound.Seconds() * kLoopBlendShare);
    } else {
        // The two seconds of added silence let echoes ring out; the trim below removes what stays
        // unused.
        if (!a_recipe.m_effects.empty()) sound = ApplyEffects(sound, kRoomForEchoes + a_recipe.m_effects, a_scratch);
        sound.TrimSilence();
        sound.FadeIn(kShortestFade / 2);
        sound.FadeOut(kShortestFade);
    }

    sound.Normalize(FromDecibels(kPeakDecibels));
    // This only ever turns down: the target is about 0.2, so a loudness of 0.4 is halved and one
    // of 0.1 stays.
    const float toStandardLoudness = std::min(1.0f, FromDecibels(kLoudnessDecibels) / sound.Loudness(kLoudnessWindow));
    sound.Scale(toStandardLoudness * FromDecibels(a_recipe.m_level));
    // The limiter comes last because a recipe's level above 0 dB can lift the peaks past full
    // scale.
    sound.Limit(kCeiling);
    return sound;
}

}  // namespace baker
