#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/error.h>

#include <cstdlib>
#include <future>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Channel.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace engine {

namespace {

constexpr int kStereo = 2;
/// The game sends nothing to effect slots, and each send makes every one of OpenAL's voices larger: 0.8 MiB in all.
constexpr ALCint kAuxiliarySends = 0;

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

struct Mixer::Opening {
    std::future<std::unique_ptr<Output>> m_output;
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

Mixer::~Mixer() {
    Ready();
}

void Mixer::OpenDevice() {
    Ready();
    m_output.reset();
    // Opening it takes some milliseconds, most of them OpenAL making room for its voices, which the window's and the
    // first scene's set-up need not wait for. The quiet begins here: setting the environment on the thread could race
    // a read of it on this one.
    auto quiet = std::make_shared<QuietDeviceSearch>();
    m_opening = std::make_unique<Opening>(std::async(std::launch::async, [quiet]() mutable {
        // The limiter keeps a pile of loud effects from clipping.
        constexpr ALCint kAttributes[] = {
            ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, kAuxiliarySends, 0};
        std::unique_ptr<Output> output = Output::On(alcOpenDevice(nullptr), kAttributes);
        quiet.reset();
        return output;
    }));
}

Mixer::Output* Mixer::Ready(bool a_isWaiting) {
    if (!m_opening) return m_output.get();
    std::future<std::unique_ptr<Output>>& opened = m_opening->m_output;
    if (!a_isWaiting && opened.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    m_output = opened.get();
    m_opening.reset();
    if (!m_output) Log::Warning("There is no sound device; the game runs silently.");
    return m_output.get();
}

bool Mixer::OpenLoopback() {
    Ready();
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT,
                                      ALC_TRUE,
                                      ALC_MAX_AUXILIARY_SENDS,
                                      kAuxiliarySends,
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
    // Until the device is open no sound has been made, so there is nothing to wait for.
    Output* output = Ready(false);
    if (!output) return;
    std::erase_if(output->m_channels, [](const auto& a_channel) { return !a_channel->Update(); });
}

void Mixer::SetPaused(bool a_isPaused) {
    Output* output = Ready();
    if (!output || output->m_isLoopback) return;
    if (a_isPaused) {
        alcDevicePauseSOFT(output->m_device);
    } else {
        alcDeviceResumeSOFT(output->m_device);
    }
}

std::weak_ptr<Channel> Mixer::MakeChannel(const AudioClip& a_clip, bool a_loop) {
    Output* output = Ready();
    if (!output) return {};
    if (!a_clip.m_isStreamed) {
        return output->m_channels.emplace_back(std::make_shared<Channel>(output->BufferOf(a_clip), a_loop));
    }
    auto stream = std::make_unique<SoundFile>(a_clip.m_file);
    if (!stream->IsOpen()) return {};
    return output->m_channels.emplace_back(std::make_shared<Channel>(std::move(stream), a_loop));
}

}  // namespace engine
