#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/error.h>

#include <cstdlib>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Channel.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace engine {

namespace {

constexpr int kStereo = 2;

void IgnoreSoundSystemError(const char*, int, const char*, int, const char*, ...) {}

/// While it lives, the sound libraries keep quiet about a device that they cannot open: without a sound card they
/// would fill the console, and the game says it in one line of its own. A level that the player set still holds.
class QuietDeviceSearch {
public:
    QuietDeviceSearch() {
        setenv("ALSOFT_LOGLEVEL", "0", 0);  // read when the library opens its first device
        snd_lib_error_set_handler(IgnoreSoundSystemError);
    }
    ~QuietDeviceSearch() { snd_lib_error_set_handler(nullptr); }
    QuietDeviceSearch(const QuietDeviceSearch&) = delete;
    QuietDeviceSearch& operator=(const QuietDeviceSearch&) = delete;
};

}  // namespace

struct Mixer::Output {
    /// Takes over the device; null when it is missing or unusable.
    static std::unique_ptr<Output> On(ALCdevice* a_device, const ALCint* a_attributes) {
        if (!a_device) return nullptr;
        auto output = std::make_unique<Output>();
        output->m_device = a_device;
        output->m_context = alcCreateContext(a_device, a_attributes);
        if (!output->m_context || !alcMakeContextCurrent(output->m_context)) return nullptr;
        return output;
    }

    ~Output() {
        m_channels.clear();
        for (const auto& [name, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (m_context) alcDestroyContext(m_context);
        alcCloseDevice(m_device);
    }

    unsigned BufferOf(const AudioClip& a_clip) {
        const auto [entry, isNew] = m_buffers.try_emplace(a_clip.m_name);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            if (SoundFile file(a_clip.m_file); file.IsOpen()) Channel::Upload(file, entry->second);
        }
        return entry->second;
    }

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    bool m_isLoopback = false;
    std::map<std::string, unsigned> m_buffers;
    std::vector<std::shared_ptr<Channel>> m_channels;
};

Mixer& Mixer::Instance() {
    return RunLocal<Mixer>();
}

bool Mixer::HasDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device) alcCloseDevice(device);
    return device != nullptr;
}

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

bool Mixer::OpenDevice() {
    // The limiter keeps a pile of loud effects from clipping.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    m_output.reset();
    {
        const QuietDeviceSearch quiet;
        m_output = Output::On(alcOpenDevice(nullptr), kAttributes);
    }
    if (!m_output) Log::Warning("There is no sound device; the game runs silently.");
    return m_output != nullptr;
}

bool Mixer::OpenLoopback() {
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT,
                                      ALC_TRUE,
                                      ALC_FREQUENCY,
                                      kSampleRate,
                                      ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      0};
    m_output.reset();
    m_output = Output::On(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
    if (m_output) m_output->m_isLoopback = true;
    return m_output != nullptr;
}

std::vector<float> Mixer::Render(int a_frames) {
    std::vector<float> samples(a_frames * kStereo);
    if (m_output && m_output->m_isLoopback) alcRenderSamplesSOFT(m_output->m_device, samples.data(), a_frames);
    return samples;
}

void Mixer::Update() {
    if (!m_output) return;
    std::erase_if(m_output->m_channels, [](const auto& a_channel) { return !a_channel->Update(); });
}

void Mixer::SetPaused(bool a_isPaused) {
    if (!m_output || m_output->m_isLoopback) return;
    if (a_isPaused) {
        alcDevicePauseSOFT(m_output->m_device);
    } else {
        alcDeviceResumeSOFT(m_output->m_device);
    }
}

std::weak_ptr<Channel> Mixer::MakeChannel(const AudioClip& a_clip, bool a_loop) {
    if (!m_output) return {};
    if (!a_clip.m_isStreamed) {
        return m_output->m_channels.emplace_back(std::make_shared<Channel>(m_output->BufferOf(a_clip), a_loop));
    }
    auto stream = std::make_unique<SoundFile>(a_clip.m_file);
    if (!stream->IsOpen()) return {};
    return m_output->m_channels.emplace_back(std::make_shared<Channel>(std::move(stream), a_loop));
}

}  // namespace engine
