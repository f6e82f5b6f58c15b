#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Channel;
struct AudioClip;

/// Plays one clip at a time. Its progress follows the unscaled frame clock, so it is the same with no sound device.
/// Disabling it, or deactivating its node, stops it.
class Voice : public Component {
public:
    static void Describe(Fields<Voice>& a_fields);

    const std::string& Clip() const { return m_clip; }
    /// The name of the clip for the next Play.
    void SetClip(std::string_view a_name) { m_clip = a_name; }

    bool Loop() const { return m_loop; }
    /// Takes effect at the next Play.
    void SetLoop(bool a_loop) { m_loop = a_loop; }

    float Volume() const { return m_volume; }
    /// 0 to 1, heard at once.
    void SetVolume(float a_volume);

    float Pitch() const { return m_pitch; }
    /// The playback speed, heard at once. At 0 the clip holds still, silent but playing.
    void SetPitch(float a_pitch);

    /// Starts the clip from its beginning, unless the voice is disabled or inactive. An unknown clip is an error in the
    /// log.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing != nullptr; }
    /// Seconds into the clip.
    double Position() const { return m_position; }

    void OnUpdate() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
    void OnCheck() override;

private:
    void Release();

    std::string m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;

    std::shared_ptr<const AudioClip> m_playing;
    bool m_isLooping = false;
    double m_position = 0.0;
    std::weak_ptr<Channel> m_channel;
};

}  // namespace engine
