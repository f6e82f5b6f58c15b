#pragma once

#include <array>
#include <memory>
#include <vector>

namespace engine {

class SoundFile;

/// One playback of a clip on the sound device. It is silent until it is first given a pitch above 0.
class Channel {
public:
    /// Decodes the rest of the file into the device's buffer of that name.
    static void Upload(SoundFile& a_file, unsigned a_buffer);

    /// Plays a buffer that holds a whole clip.
    Channel(unsigned a_buffer, bool a_loop);
    /// Plays the file as it is decoded.
    Channel(std::unique_ptr<SoundFile> a_stream, bool a_loop);
    Channel(const Channel&) = delete;
    ~Channel();

    void SetVolumeAndPitch(float a_volume, float a_pitch);
    /// Turns the sound down, which the device does smoothly, and ends it a few updates later; a cut would click.
    void FadeOut();

    /// Keeps a stream fed. False once there is nothing more to hear.
    bool Update();

private:
    static constexpr int kStreamBuffers = 12;

    int State() const;
    void Queue(unsigned a_buffer);
    /// Queues up to so many buffers that have never been queued.
    void AddBuffers(int a_count);
    void Feed();

    unsigned m_source = 0;
    bool m_loop;
    bool m_isHeld = true;
    int m_fadeUpdatesLeft = -1;

    std::unique_ptr<SoundFile> m_stream;
    std::array<unsigned, kStreamBuffers> m_streamBuffers{};
    int m_buffersStarted = 0;
    std::vector<float> m_samples;
};

}  // namespace engine
