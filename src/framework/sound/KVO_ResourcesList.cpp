/*
 * Registers audio clips with the sound manager for as long as the component lives. OnCreate adds
 * each resource that is found as an audio clip to the clip list, and OnDestroy passes that same
 * list back for removal.
 */
#include "framework/sound/KVO_ResourcesList.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"

using namespace engine;

void KVO_ResourcesList::Describe(Fields<KVO_ResourcesList>& a_fields) {
    a_fields.Add("m_resourcesList", &KVO_ResourcesList::m_resourcesList);
    a_fields.Add("m_audioClipList", &KVO_ResourcesList::m_audioClipList).Names("clip");
    a_fields.Add("m_autoSetup", &KVO_ResourcesList::m_autoSetup);
}

void KVO_ResourcesList::OnCreate() {
    for (const std::string& resource : m_resourcesList) {
        if (AudioClip::Find(resource)) m_audioClipList.push_back(resource);
    }
    if (!m_autoSetup) return;
    m_registeredWith = KVO_System::Sound();
    m_registeredWith->SetAudioClipList(m_audioClipList);
}

void KVO_ResourcesList::OnDestroy() {
    // Unset when OnCreate returned early, so a list that was never registered is not removed.
    if (m_registeredWith) m_registeredWith->RemoveAudioClipList(m_audioClipList);
}
