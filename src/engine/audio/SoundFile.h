#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

/// An audio file being decoded. Private to the audio module.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& a_file);

    bool IsOpen() const { return m_handle && m_info.frames > 0; }
    int Channels() const { return m_info.channels; }
    int SampleRate() const { return m_info.samplerate; }
    std::int64_t Frames() const { return m_info.frames; }

    /// Fills the buffer with interleaved samples and returns the filled part. A loop carries on from the start.
    std::span<float> Read(std::span<float> a_buffer, bool a_loop);

private:
    SF_INFO m_info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> m_handle;
};

}  // namespace engine
