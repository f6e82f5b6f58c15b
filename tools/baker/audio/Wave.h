#pragma once

#include <filesystem>
#include <vector>

namespace baker {

float FromDecibels(float a_decibels);

/// A stretch of sound being worked on. Times are in seconds.
class Wave {
public:
    static constexpr int kSampleRate = 44100;

    explicit Wave(int a_channels = 1) : m_channels(a_channels) {}
    static Wave Load(const std::filesystem::path& a_file);

    /// At full precision, for another tool to read.
    void SaveDraft(const std::filesystem::path& a_file) const;
    void SaveWav(const std::filesystem::path& a_file) const;
    void SaveOgg(const std::filesystem::path& a_file) const;

    const std::vector<float>& Samples() const { return m_samples; }
    double Seconds() const;
    float Peak() const;
    /// The root mean square over the loudest stretch of that length, discounting the deep bass as the ear does.
    float Loudness(double a_window) const;

    Wave Mono() const;
    void Scale(float a_gain);
    /// Scales to that peak; throws when there is nothing to hear.
    void Normalize(float a_peak);
    /// Rounds off the peaks so that none passes the ceiling.
    void Limit(float a_ceiling);
    void Mix(const Wave& a_other, double a_start);
    void FadeIn(double a_seconds);
    /// A power above 1 falls fast at first, like something struck.
    void FadeOut(double a_seconds, float a_power = 1.0f);
    void CutAt(double a_seconds);
    /// Drops what cannot be heard from both ends, so that a sound answers at once and frees its voice early.
    void TrimSilence();

    /// Cuts to that length and lets what rang on beyond it sound over the start, as it would on a repeat.
    void WrapAt(double a_seconds);
    /// Blends the last stretch into the start and drops it, so that a steady sound repeats with no seam.
    void CrossfadeEnds(double a_seconds);

private:
    size_t SampleCount(double a_seconds) const;
    void Save(const std::filesystem::path& a_file, int a_format) const;

    int m_channels;
    std::vector<float> m_samples;
};

}  // namespace baker
