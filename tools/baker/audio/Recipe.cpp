/*
 * Reads the data of a sound effect into a Recipe, checking it on the way. The data is a map with
 * `layers` and settings for the whole, or else a bare layer or list of layers. A layer with an
 * instrument or notes becomes an ABC score; any other becomes a named wave with tones in hertz.
 * Common layer fields are read first, because the wave reader builds on the length.
 */
#include "baker/audio/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "engine/data/DataNode.h"

namespace baker {

using engine::DataNode;

namespace {

constexpr std::string_view kWaves[] = {"sine",  "triangle",   "square",    "sawtooth",
                                       "pluck", "whitenoise", "pinknoise", "brownnoise"};
/// Each letter stands at its semitone above C.
constexpr std::string_view kNoteLetters = "C D EF G A B";
constexpr int kSemitonesPerOctave = 12;
// Counted from the C of octave 0: 4 * 12 + 9 is the A of octave 4.
constexpr int kConcertASemitone = 57;
constexpr float kConcertAHertz = 440.0f;
constexpr int kDefaultTempo = 120;

// Both ends are allowed values.
struct Range {
    float m_low;
    float m_high;
};

constexpr Range kSeconds{0.0f, 60.0f};
constexpr Range kLength{0.005f, 60.0f};
constexpr Range kDecibels{-60.0f, 24.0f};
constexpr Range kHertz{1.0f, 20000.0f};
constexpr Range kTempo{20.0f, 2000.0f};
constexpr Range kProgram{0.0f, 127.0f};

// The default is not checked against the range: an absent length gives 0, though a written one
// must be at least 0.005.
float ReadNumber(const DataNode& a_map, std::string_view a_key, Range a_range, float a_default) {
    const DataNode* value = a_map.Find(a_key);
    if (!value) return a_default;
    const float number = value->AsFloat();
    if (number < a_range.m_low || number > a_range.m_high) {
        value->FailExpecting(fmt::format("a number from {} to {}", a_range.m_low, a_range.m_high));
    }
    return number;
}

std::string ReadText(const DataNode& a_map, std::string_view a_key) {
    const DataNode* value = a_map.Find(a_key);
    return value ? value->AsString() : "";
}

// A lone node is viewed in place as a list of one, so it must outlive the span.
std::span<const DataNode> OneOrMany(const DataNode& a_data) {
    return a_data.IsList() ? std::span(a_data.AsList()) : std::span(&a_data, 1);
}

/// 0 when the text is neither a number nor a note.
float ToHertz(std::string_view a_text) {
    // Only capitals are notes; a lower-case letter falls through to the number parser and fails
    // there.
    const bool isNote = !a_text.empty() && a_text[0] >= 'A' && a_text[0] <= 'G';
    int semitone = 0;
    if (isNote) {
        // 1 for a sharp, -1 for a flat, 0 for neither; its size is also the number of characters
        // to skip.
        const int accidental = a_text.substr(1).starts_with('#') - a_text.substr(1).starts_with('b');
        semitone = static_cast<int>(kNoteLetters.find(a_text[0])) + accidental;
        a_text.remove_prefix(1 + std::abs(accidental));
    }
    float number = 0.0f;
    const auto [end, error] = std::from_chars(a_text.begin(), a_text.end(), number);
    // The whole text must be used up, so "440Hz" gives 0, and so does a note without an octave.
    if (error != std::errc() || end != a_text.end()) return 0.0f;
    if (!isNote) return number;
    // The number is now the octave. For C5 the exponent is 5 + (0 - 57) / 12 = 0.25, which gives
    // about 523.25 Hz.
    return kConcertAHertz * std::exp2(number + static_cast<float>(semitone - kConcertASemitone) / kSemitonesPerOctave);
}

Recipe::Tone ReadTone(const DataNode& a_data) {
    const std::string_view text = a_data.AsString();
    const size_t arrow = text.find('>');
    // Without an arrow both ends take the whole text, so the tone does not slide.
    const Recipe::Tone tone{ToHertz(text.substr(0, arrow)),
                            ToHertz(arrow == text.npos ? text : text.substr(arrow + 1))};
    for (const float hertz : {tone.m_fromHertz, tone.m_toHertz}) {
        // Phrased so that NaN fails too. The 0 that marks unreadable text lies below the range.
        if (!(hertz >= kHertz.m_low && hertz <= kHertz.m_high))
            a_data.FailExpecting("a pitch such as 440, F#5 or C5>C6");
    }
    return tone;
}

void ReadWave(const DataNode& a_data, Recipe::Layer& a_layer) {
    a_data.AllowKeys({"wave", "pitch", "step", "length", "attack", "hold", "at", "gain", "effects"});
    const DataNode& wave = a_data.Require("wave");
    a_layer.m_wave = wave.AsString();
    if (std::ranges::count(kWaves, a_layer.m_wave) == 0) wave.FailExpecting(fmt::to_string(fmt::join(kWaves, ", ")));

    // ReadLayer has already read the length, but lets it be absent, as a phrase may; a wave must
    // have one.
    a_data.Require("length");
    a_layer.m_step = ReadNumber(a_data, "step", kSeconds, a_layer.m_length);
    if (a_layer.m_wave.ends_with("noise") && !a_data.Find("pitch")) {
        // Noise needs no pitch, but still gets one default tone, so it can count as steady in a
        // loop.
        a_layer.m_tones.emplace_back();
        return;
    }
    for (const DataNode& pitch : OneOrMany(a_data.Require("pitch"))) a_layer.m_tones.push_back(ReadTone(pitch));
}

void ReadPhrase(const DataNode& a_data, Recipe::Layer& a_layer) {
    a_data.AllowKeys({"instrument", "notes", "tempo", "length", "attack", "hold", "at", "gain", "effects"});
    const std::string instrument = a_data.Require("instrument").AsString() == "drums"
                                       ? "channel 10"
                                       : fmt::format("program {:.0f}", ReadNumber(a_data, "instrument", kProgram, 0));
    // The notes come after K:, which ends an ABC header. The unit is a sixteenth, which lasts
    // 0.125 s at the default tempo of 120 quarters a minute.
    a_layer.m_score =
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={:.0f}\nK:C\n%%MIDI nobeataccents\n%%MIDI {}\n{}\n",
                    ReadNumber(a_data, "tempo", kTempo, kDefaultTempo), instrument, a_data.Require("notes").AsString());
}

Recipe::Layer ReadLayer(const DataNode& a_data, bool a_loops) {
    if (!a_data.IsMap()) a_data.FailExpecting("a layer with a wave or an instrument");
    Recipe::Layer layer;
    // The defaults passed here and below are the initial values of Layer, so they are set in one
    // place.
    layer.m_start = ReadNumber(a_data, "at", kSeconds, layer.m_start);
    layer.m_gain = ReadNumber(a_data, "gain", kDecibels, layer.m_gain);
    layer.m_length = ReadNumber(a_data, "length", kLength, layer.m_length);
    layer.m_attack = ReadNumber(a_data, "attack", kSeconds, layer.m_attack);
    layer.m_hold = ReadNumber(a_data, "hold", kSeconds, layer.m_hold);
    layer.m_effects = ReadText(a_data, "effects");
    // Either key is enough, so that notes without an instrument are reported as lacking one, not
    // as an unknown key of a wave.
    if (a_data.Find("instrument") || a_data.Find("notes")) {
        ReadPhrase(a_data, layer);
    } else {
        ReadWave(a_data, layer);
    }
    // A phrase has no tones, so it is never steady.
    layer.m_isSteady = a_loops && layer.m_tones.size() == 1 && layer.m_start == 0.0f;
    return layer;
}

}  // namespace

Recipe Recipe::Read(const DataNode& a_data) {
    Recipe recipe;
    // Without `layers` this stays null: the data itself is the layer or list, and the recipe keeps
    // its defaults, with no loop.
    const DataNode* layers = a_data.IsMap() ? a_data.Find("layers") : nullptr;
    if (layers) {
        a_data.AllowKeys({"layers", "effects", "level", "loop"});
        recipe.m_effects = ReadText(a_data, "effects");
        recipe.m_level = ReadNumber(a_data, "level", kDecibels, recipe.m_level);
        // Read before the layers, which need it to decide whether they are steady.
        if (const DataNode* loop = a_data.Find("loop")) recipe.m_loops = loop->AsBool();
    }
    for (const DataNode& layer : OneOrMany(layers ? *layers : a_data)) {
        recipe.m_layers.push_back(ReadLayer(layer, recipe.m_loops));
    }
    // Reached when the list is empty.
    if (recipe.m_layers.empty()) a_data.FailExpecting("at least one layer");
    return recipe;
}

}  // namespace baker
