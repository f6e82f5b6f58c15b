/*
 * Plays one cue at a time on an engine voice, whose enabled flag doubles as the busy mark. Play
 * sets it, Stop clears it, and the manager finds a free node through IsReady. While busy, the node
 * sets its volume again on each update, so a changed setting is heard during the sound.
 */
#include "framework/sound/KVO_SoundNode.h"

#include "engine/audio/Voice.h"
#include "engine/core/Core.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_List_Sound.h"
#include "framework/userdata/KVO_UserDataManager.h"

using namespace engine;

void KVO_SoundNode::Describe(Fields<KVO_SoundNode>& a_fields) {
    a_fields.Add("m_audioSource", &KVO_SoundNode::m_audioSource).Required();
}

void KVO_SoundNode::OnUpdate() {
    if (IsReady()) return;
    // An effect frees its node once its voice has finished. Music is left out, so its node stays
    // busy until Stop is called.
    if (m_category == Category::SE && !m_audioSource->IsPlaying()) {
        Stop();
    } else {
        m_audioSource->SetVolume(GetVolume());
    }
}

void KVO_SoundNode::Play(const KVO_List_Sound& a_cue, float a_pitch) {
    // The cue and the node's own factor must be set before GetVolume reads them below.
    m_audioClipData = &a_cue;
    m_volume = 1;
    m_audioSource->SetEnabled(true);
    m_audioSource->SetClip(a_cue.resourceName);
    m_audioSource->SetLoop(a_cue.isLoop == 1);
    m_audioSource->SetVolume(GetVolume());
    m_audioSource->SetPitch(a_pitch);
    m_audioSource->Play();
    m_startPlayTime = Clock::SceneTime();
}

void KVO_SoundNode::Stop() {
    m_audioSource->SetEnabled(false);
}

bool KVO_SoundNode::IsReady() const {
    return !m_audioSource->IsEnabled();
}

float KVO_SoundNode::GetVolume() const {
    if (!m_audioClipData) return 0;
    const KVO_UserDataManager* settings = KVO_System::UserData();
    const KVO_SoundManager* manager = KVO_System::Sound();
    const float categoryVolume = m_category == Category::SE ? settings->GetSEVolume() * manager->VolumeSE()
                                                            : settings->GetBGMVolume() * manager->VolumeBGM();
    // A cue at 0.8 with the player's setting at 0.5 and both factors at 1 gives 0.4.
    return m_audioClipData->volume * categoryVolume * m_volume;
}

void KVO_SoundNode::UpdateSource() {
    m_audioSource->SetVolume(GetVolume());
    m_audioSource->SetPitch(KVO_System::Sound()->PitchBGM());
}

Voice* KVO_SoundNode::audioSource() const {
    return m_audioSource;
}
