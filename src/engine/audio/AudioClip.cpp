/*
 * Looks up a clip by name through the asset cache, reading only the sound file's frame count and
 * rate for its length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/core/AssetStore.h"

namespace engine {

namespace {

std::shared_ptr<AudioClip> Load(std::string_view a_name) {
    const std::string name(a_name);
    // An .ogg wins over a .wav of the same name, and finding one marks the clip as streamed.
    const std::string music = Assets().FindFile("audio", name + ".ogg");
    const std::string path = music.empty() ? Assets().FindFile("audio", name + ".wav") : music;
    if (path.empty()) return nullptr;
    const SoundFile file(path);
    if (!file.IsOpen()) return nullptr;
    // 72000 frames at a rate of 48000 last 1.5 seconds.
    const double seconds = static_cast<double>(file.Frames()) / file.SampleRate();
    return std::make_shared<AudioClip>(AudioClip{name, path, seconds, !music.empty()});
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view a_name) {
    return Assets().Cached<AudioClip>(a_name, [a_name] { return Load(a_name); });
}

}  // namespace engine
