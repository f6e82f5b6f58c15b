#include "engine/audio/Channel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/SoundFile.h"

namespace engine {

namespace {

/// All of a stream's buffers together last about two seconds, which outlasts a scene load.
constexpr int kFramesPerBuffer = 8192;
/// Decoding all of them at once took a frame: a stream starts on these, and the rest are decoded and queued a few an
/// update, before a scene change can stall.
constexpr int kFirstBuffers = 2;
constexpr int kBuffersAddedPerUpdate = 2;
constexpr int kFadeUpdates = 4;

void Fill(unsigned a_buffer, const SoundFile& a_file, std::span<const float> a_samples) {
    const ALenum format = a_file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(a_buffer, format, a_samples.data(), static_cast<ALsizei>(a_samples.size_bytes()), a_file.SampleRate());
}

ALint IntOf(unsigned a_source, ALenum a_property) {
    ALint value = 0;
    alGetSourcei(a_source, a_property, &value);
    return value;
}

}  // namespace

void Channel::Upload(SoundFile& a_file, unsigned a_buffer) {
    std::vector<float> samples(a_file.Frames() * a_file.Channels());
    Fill(a_buffer, a_file, a_file.Read(samples, false));
}

Channel::Channel(unsigned a_buffer, bool a_loop) : m_loop(a_loop) {
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(a_buffer));
    alSourcei(m_source, AL_LOOPING, a_loop);
}

Channel::Channel(std::unique_ptr<SoundFile> a_stream, bool a_loop)
    : m_loop(a_loop), m_stream(std::move(a_stream)), m_samples(kFramesPerBuffer * m_stream->Channels()) {
    alGenSources(1, &m_source);
    alGenBuffers(kStreamBuffers, m_streamBuffers.data());
    AddBuffers(kFirstBuffers);
}

Channel::~Channel() {
    alDeleteSources(1, &m_source);
    if (m_stream) alDeleteBuffers(kStreamBuffers, m_streamBuffers.data());
}

void Channel::SetVolumeAndPitch(float a_volume, float a_pitch) {
    alSourcef(m_source, AL_GAIN, a_volume);
    m_isHeld = a_pitch <= 0.0f;
    if (m_isHeld) {
        alSourcePause(m_source);
        return;
    }
    alSourcef(m_source, AL_PITCH, a_pitch);
    if (State() == AL_INITIAL || State() == AL_PAUSED) alSourcePlay(m_source);
}

void Channel::FadeOut() {
    alSourcef(m_source, AL_GAIN, 0.0f);
    m_fadeUpdatesLeft = kFadeUpdates;
}

bool Channel::Update() {
    if (m_fadeUpdatesLeft >= 0) return m_fadeUpdatesLeft-- > 0;
    if (m_stream && !m_isHeld) Feed();
    return State() != AL_STOPPED;
}

int Channel::State() const {
    return IntOf(m_source, AL_SOURCE_STATE);
}

void Channel::Queue(unsigned a_buffer) {
    const std::span<const float> samples = m_stream->Read(m_samples, m_loop);
    if (samples.empty()) return;
    Fill(a_buffer, *m_stream, samples);
    alSourceQueueBuffers(m_source, 1, &a_buffer);
}

void Channel::AddBuffers(int a_count) {
    for (; a_count > 0 && m_buffersStarted < kStreamBuffers; --a_count) Queue(m_streamBuffers[m_buffersStarted++]);
}

void Channel::Feed() {
    // Read first: a source that runs dry during the refill must not be restarted over buffers it has played.
    const bool ranDry = State() == AL_STOPPED;
    for (ALint played = IntOf(m_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        Queue(buffer);
    }
    AddBuffers(kBuffersAddedPerUpdate);
    if (ranDry && IntOf(m_source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(m_source);
}

}  // namespace engine
