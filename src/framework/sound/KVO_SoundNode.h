#pragma once

#include "engine/core/Component.h"

namespace engine {
class Voice;
}
struct KVO_List_Sound;

/// One voice of the sound manager. It follows the player's volume settings while it plays.
class KVO_SoundNode : public engine::Component {
public:
    enum class Category { BGM, SE };

    static void Describe(engine::Fields<KVO_SoundNode>& a_fields);

    void OnCreate() override { Stop(); }
    void OnUpdate() override;

    void Play(const KVO_List_Sound& a_cue, float a_pitch);
    void Stop();
    /// Free for another sound.
    bool IsReady() const;

    /// The cue's volume, times the player's setting, the manager's factor and this node's own.
    float GetVolume() const;
    /// This node's own factor, which every play resets to 1.
    void SetVolume(float a_factor) { m_volume = a_factor; }
    void SetCategory(Category a_category) { m_category = a_category; }
    /// Applies the present volume and the music pitch.
    void UpdateSource();

    float GetStartPlayTime() const { return m_startPlayTime; }
    engine::Voice* audioSource() const;
    /// The cue last played; null before the first.
    const KVO_List_Sound* AudioClipData() const { return m_audioClipData; }

private:
    engine::Ref<engine::Voice> m_audioSource;
    Category m_category = Category::SE;
    const KVO_List_Sound* m_audioClipData = nullptr;
    float m_startPlayTime = 0;
    float m_volume = 1;
};
