/*
 * Holds sound as interleaved float samples and edits them in place, reading and writing files
 * through libsndfile. Times become sample counts through SampleCount, which keeps whole frames so
 * that channels never swap places. Samples may pass 1 while sounds are mixed, so a caller
 * normalizes or limits before saving to a 16-bit format.
 */
#include "baker/audio/Wave.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker {

namespace {

constexpr float kSilence = 1e-5f;
// About -54 dB below the peak.
constexpr float kInaudibleShareOfPeak = 0.002f;
constexpr float kLimiterKnee = 0.7f;
constexpr double kBassCornerHertz = 100.0;
/// The Vorbis encoder takes stack in proportion to each write.
constexpr sf_count_t kSamplesPerWrite = 8192;

}  // namespace

// 0 dB gives 1, -6 dB about 0.5 and -20 dB 0.1.
float FromDecibels(float a_decibels) {
    return std::pow(10.0f, a_decibels / 20.0f);
}

// The file's own rate is not consulted: its samples are taken to be at kSampleRate.
Wave Wave::Load(const std::filesystem::path& a_file) {
    SndfileHandle file(a_file.c_str());
    if (file.error()) throw std::runtime_error("cannot read " + a_file.string());
    Wave wave(file.channels());
    wave.m_samples.resize(file.frames() * file.channels());
    file.read(wave.m_samples.data(), std::ssize(wave.m_samples));
    return wave;
}

void Wave::SaveDraft(const std::filesystem::path& a_file) const {
    Save(a_file, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
}

void Wave::SaveWav(const std::filesystem::path& a_file) const {
    Save(a_file, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

void Wave::SaveOgg(const std::filesystem::path& a_file) const {
    Save(a_file, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}

void Wave::Save(const std::filesystem::path& a_file, int a_format) const {
    SndfileHandle file(a_file.c_str(), SFM_WRITE, a_format, m_channels, kSampleRate);
    // 20000 samples go out as 8192, 8192 and 3616. libsndfile wants whole frames in each write, so
    // kSamplesPerWrite must stay a multiple of the channel count.
    for (sf_count_t done = 0; done < std::ssize(m_samples); done += kSamplesPerWrite) {
        const sf_count_t count = std::min(kSamplesPerWrite, std::ssize(m_samples) - done);
        if (file.write(&m_samples[done], count) != count) throw std::runtime_error("cannot write " + a_file.string());
    }
}

double Wave::Seconds() const {
    return static_cast<double>(m_samples.size()) / (m_channels * kSampleRate);
}

// Rounds to frames before multiplying by the channels: 0.1 s of stereo is 4410 frames, 8820
// samples. The time must not be negative, as the result is unsigned.
size_t Wave::SampleCount(double a_seconds) const {
    return std::lround(a_seconds * kSampleRate) * m_channels;
}

float Wave::Peak() const {
    float peak = 0.0f;
    for (const float sample : m_samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// A one-pole filter for each channel tracks the bass, and what is left after subtracting it counts
// as heard. Running sums of its energy give any window's energy by one subtraction, so the time
// taken does not grow with the window.
float Wave::Loudness(double a_window) const {
    constexpr double kFollow = 2.0 * std::numbers::pi * kBassCornerHertz / kSampleRate;
    std::vector<double> bass(m_channels);
    std::vector<double> energyBefore(m_samples.size() + 1);
    const size_t window = SampleCount(a_window);
    double loudest = 0.0;
    for (size_t i = 0; i < m_samples.size(); ++i) {
        const double heard = m_samples[i] - bass[i % m_channels];
        bass[i % m_channels] += kFollow * heard;
        energyBefore[i + 1] = energyBefore[i] + heard * heard;
        loudest = std::max(loudest, energyBefore[i + 1] - energyBefore[i + 1 - std::min(window, i + 1)]);
    }
    // Divides by the full window even when the sound is shorter: a steady 0.025 s in a window of
    // 0.1 s measures half its true level.
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

Wave Wave::Mono() const {
    Wave mono;
    mono.m_samples.resize(m_samples.size() / m_channels);
    // Averages the channels rather than adding them, so the result cannot exceed the louder one.
    for (size_t i = 0; i < m_samples.size(); ++i) mono.m_samples[i / m_channels] += m_samples[i] / m_channels;
    return mono;
}

void Wave::Scale(float a_gain) {
    for (float& sample : m_samples) sample *= a_gain;
}

void Wave::Normalize(float a_peak) {
    const float peak = Peak();
    // An empty wave has a peak of 0 and throws too, which also keeps the division below from
    // dividing by zero.
    if (peak < kSilence) throw std::runtime_error("there is nothing to hear");
    Scale(a_peak / peak);
}

void Wave::Limit(float a_ceiling) {
    const float knee = a_ceiling * kLimiterKnee;
    const float room = a_ceiling - knee;
    for (float& sample : m_samples) {
        const float excess = std::abs(sample) - knee;
        // Below the knee samples stay as they are; above it tanh squeezes the excess into the room
        // left. With a ceiling of 0.95 the knee is 0.665, and 1.2 becomes about 0.94.
        if (excess > 0.0f) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
    }
}

// Grows to fit the other wave, leaving silence in any gap. Both need the same number of channels.
void Wave::Mix(const Wave& a_other, double a_start) {
    const size_t start = SampleCount(a_start);
    m_samples.resize(std::max(m_samples.size(), start + a_other.m_samples.size()));
    for (size_t i = 0; i < a_other.m_samples.size(); ++i) m_samples[start + i] += a_other.m_samples[i];
}

void Wave::FadeIn(double a_seconds) {
    const size_t count = std::min(SampleCount(a_seconds), m_samples.size());
    for (size_t i = 0; i < count; ++i) m_samples[i] *= static_cast<float>(i) / count;
}

void Wave::FadeOut(double a_seconds, float a_power) {
    const size_t count = std::min(SampleCount(a_seconds), m_samples.size());
    // Counts back from the end, so the last sample becomes 0. Halfway through, a power of 2.5
    // leaves 0.18 of the level.
    for (size_t i = 0; i < count; ++i) m_samples.rbegin()[i] *= std::pow(static_cast<float>(i) / count, a_power);
}

void Wave::CutAt(double a_seconds) {
    m_samples.resize(std::min(m_samples.size(), SampleCount(a_seconds)));
}

void Wave::TrimSilence() {
    const float threshold = Peak() * kInaudibleShareOfPeak;
    // With >= an all-zero wave, whose threshold is 0, is kept whole.
    const auto isAudible = [&](float a_sample) { return std::abs(a_sample) >= threshold; };
    const auto head = std::find_if(m_samples.begin(), m_samples.end(), isAudible) - m_samples.begin();
    const auto tail = std::find_if(m_samples.rbegin(), m_samples.rend(), isAudible) - m_samples.rbegin();
    // Both cuts are rounded down to whole frames: 5 silent samples of stereo drop only 4.
    m_samples = {m_samples.begin() + (head - head % m_channels), m_samples.end() - (tail - tail % m_channels)};
}

void Wave::WrapAt(double a_seconds) {
    const size_t count = SampleCount(a_seconds);
    // The remainder folds a long tail over more than once: cut at 2 s, what sounds at 4.5 s lands
    // at 0.5 s. A shorter wave is padded with silence instead.
    for (size_t i = count; i < m_samples.size(); ++i) m_samples[i % count] += m_samples[i];
    m_samples.resize(count);
}

void Wave::CrossfadeEnds(double a_seconds) {
    const size_t count = SampleCount(a_seconds);
    const size_t kept = m_samples.size() - count;
    for (size_t i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / count;
        // The first sample becomes the one that followed the new last sample, so the repeat runs
        // on unbroken. The square roots keep the power even, as the two shares add up to 1. The
        // blend must not be longer than the wave.
        m_samples[i] = m_samples[i] * std::sqrt(share) + m_samples[kept + i] * std::sqrt(1.0f - share);
    }
    m_samples.resize(kept);
}

}  // namespace baker
