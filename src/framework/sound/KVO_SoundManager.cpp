/*
 * Plays cues by name on sound nodes that are made once and then reused. Setup builds the music and
 * effect pools and registers the cues marked for memory; clip lists add and remove others later. A
 * play request looks up the registered cue, picks a node and hands it the table row itself, so the
 * rows must outlive the playing. Music uses the first node of its pool, while effects share theirs
 * or have a node of their own.
 */
#include "framework/sound/KVO_SoundManager.h"

#include <algorithm>

#include "engine/audio/Voice.h"
#include "engine/core/Core.h"
#include "framework/tables/KVO_Parameter.h"

using namespace engine;

void KVO_SoundManager::Describe(Fields<KVO_SoundManager>& a_fields) {
    a_fields.Add("m_soundNodePrefab", &KVO_SoundManager::m_soundNodePrefab).Required();
}

void KVO_SoundManager::Setup() {
    if (m_isSetup) return;
    const KVO_Parameter& tables = KVO_Parameter::Shared();
    m_bgmNodeList = CreatePool(tables.SoundSystem().bgmCueCount, Category::BGM);
    m_seNodeList = CreatePool(tables.SoundSystem().seCueCount, Category::SE);
    for (const auto* cues : {&tables.SoundBGM(), &tables.SoundSE()}) {
        for (const KVO_List_Sound& cue : *cues) {
            if (cue.onMemory == 1) Register(cue);
        }
    }
    m_volumeBGM = m_pitchBGM = m_volumeSE = 1;
    m_isSetup = true;
}

KVO_SoundNode* KVO_SoundManager::CreateNode(Category a_category, std::string_view a_nameSuffix) {
    KVO_SoundNode* node = Instantiate<KVO_SoundNode>(m_soundNodePrefab, GetNode());
    node->GetNode()->SetName(fmt::format("{}_{}", m_soundNodePrefab.Name(), a_nameSuffix));
    node->SetCategory(a_category);
    return node;
}

KVO_SoundManager::NodeList KVO_SoundManager::CreatePool(int a_count, Category a_category) {
    NodeList pool;
    for (int index = 0; index < a_count; ++index) {
        pool.push_back(CreateNode(a_category, fmt::format("{}_{}", EnumName(a_category), index)));
    }
    return pool;
}

void KVO_SoundManager::Register(const KVO_List_Sound& a_cue) {
    // Stores a pointer to the table row, not a copy. Registering a cue again overwrites the same
    // entry, and the check below keeps a second single node from being made.
    m_dictAudioClip[a_cue.cueName] = &a_cue;
    if (a_cue.isSingleNode == 1 && !SingleNode(a_cue.cueName)) {
        m_dictSingleNode[a_cue.cueName] = CreateNode(Category::SE, "Single");
    }
}

void KVO_SoundManager::SetAudioClipList(const std::vector<std::string>& a_clips) {
    for (const std::string& clip : a_clips) {
        if (const KVO_List_Sound* cue = KVO_Parameter::Shared().FindSoundForResourceName(clip)) Register(*cue);
    }
}

void KVO_SoundManager::RemoveAudioClipList(const std::vector<std::string>& a_clips) {
    for (const std::string& clip : a_clips) {
        const KVO_List_Sound* cue = KVO_Parameter::Shared().FindSoundForResourceName(clip);
        // Only the name's entry goes. A single node stays in its own map and is used again if the
        // cue is registered later.
        if (cue) m_dictAudioClip.erase(cue->cueName);
    }
}

const KVO_List_Sound* KVO_SoundManager::FindCue(std::string_view a_cueName) const {
    const auto found = m_dictAudioClip.find(a_cueName);
    return found != m_dictAudioClip.end() ? found->second : nullptr;
}

KVO_SoundNode* KVO_SoundManager::MusicNode() const {
    return m_bgmNodeList.empty() ? nullptr : m_bgmNodeList.front().Ptr();
}

KVO_SoundNode* KVO_SoundManager::SingleNode(std::string_view a_cueName) const {
    const auto found = m_dictSingleNode.find(a_cueName);
    return found != m_dictSingleNode.end() ? found->second.Ptr() : nullptr;
}

void KVO_SoundManager::PlayBGM(std::string_view a_cueName) {
    const KVO_List_Sound* cue = FindCue(a_cueName);
    KVO_SoundNode* node = MusicNode();
    if (!cue || !node) return;
    // Rows are compared by address, as each lookup gives a pointer to the table row. At another
    // pitch, say 1.2, the same cue starts again and Play sets the pitch back to 1.
    if (cue == m_currentBGM && node->audioSource()->Pitch() == 1) return;
    node->Play(*cue, 1);
    m_currentBGM = cue;
}

void KVO_SoundManager::StopBGM() {
    if (KVO_SoundNode* node = MusicNode()) node->Stop();
    m_currentBGM = nullptr;
}

std::string_view KVO_SoundManager::CurrentBGM() const {
    return m_currentBGM ? m_currentBGM->cueName : std::string_view();
}

void KVO_SoundManager::SetVolumeBGM(float a_factor) {
    // Stored first, because UpdateSource reads the factor back through the manager.
    m_volumeBGM = a_factor;
    if (KVO_SoundNode* node = MusicNode()) node->UpdateSource();
}

void KVO_SoundManager::SetPitchBGM(float a_pitch) {
    m_pitchBGM = a_pitch;
    if (KVO_SoundNode* node = MusicNode()) node->UpdateSource();
}

KVO_SoundNode* KVO_SoundManager::PlaySE(std::string_view a_cueName, float a_pitch) {
    const KVO_List_Sound* cue = FindCue(a_cueName);
    if (!cue) return nullptr;
    // A single-node cue has just the one node, so playing it again takes over its earlier sound
    // and leaves the pool alone.
    KVO_SoundNode* node = cue->isSingleNode == 1 ? SingleNode(a_cueName) : PickPoolNode();
    if (node) node->Play(*cue, a_pitch);
    return node;
}

// Takes the first free node, or else the non-looping one that started earliest. With starts at
// 5.0, 3.2 and 4.1 the second is taken, or the third if the second loops. When every node loops
// the first one gives way, and an empty pool gives null.
KVO_SoundNode* KVO_SoundManager::PickPoolNode() const {
    KVO_SoundNode* oldest = nullptr;
    for (KVO_SoundNode* node : m_seNodeList) {
        if (node->IsReady()) return node;
        // A busy node has been through Play, so its cue is not null here.
        if (node->AudioClipData()->isLoop == 1) continue;
        if (!oldest || node->GetStartPlayTime() < oldest->GetStartPlayTime()) oldest = node;
    }
    return oldest || m_seNodeList.empty() ? oldest : m_seNodeList.front().Ptr();
}

void KVO_SoundManager::PlayLaterSE(std::string_view a_cueName, float a_delay, float a_pitch) {
    StartTask(CoPlayLaterSE(std::string(a_cueName), a_delay, a_pitch));
}

// Takes the name by value, because the caller's text may be gone when the delay ends. The cue is
// looked up only then, so one removed in the meantime stays silent.
Task KVO_SoundManager::CoPlayLaterSE(std::string a_cueName, float a_delay, float a_pitch) {
    co_await Seconds(a_delay);
    PlaySE(a_cueName, a_pitch);
}

void KVO_SoundManager::StopSE(KVO_SoundNode* a_node) {
    if (a_node) a_node->Stop();
}

void KVO_SoundManager::StopSE(std::string_view a_cueName) {
    const KVO_List_Sound* cue = FindCue(a_cueName);
    if (!cue) return;
    StopSE(SingleNode(a_cueName));
    for (KVO_SoundNode* node : m_seNodeList) {
        if (node->AudioClipData() == cue) node->Stop();
    }
}

void KVO_SoundManager::StopSEAll() {
    for (KVO_SoundNode* node : m_seNodeList) {
        const KVO_List_Sound* cue = node->AudioClipData();
        // No cue means that the node has never played; stopping it just leaves it free.
        if (!cue || cue->isStopSceneChange == 1) node->Stop();
    }
}

bool KVO_SoundManager::IsPlayingSE(std::string_view a_cueName) const {
    const auto isPlaying = [&](const KVO_SoundNode* a_node) {
        // Readiness is tested before the cue is read, since a node that has never played is ready
        // and has no cue.
        return a_node && !a_node->IsReady() && a_node->AudioClipData()->cueName == a_cueName;
    };
    return isPlaying(SingleNode(a_cueName)) || std::ranges::any_of(m_seNodeList, isPlaying);
}
