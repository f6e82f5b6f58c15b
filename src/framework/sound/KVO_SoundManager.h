#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "framework/sound/KVO_SoundNode.h"

/// Plays music and sound effects by cue name, on a fixed pool of nodes. A cue that is not registered is ignored.
class KVO_SoundManager : public engine::Component {
public:
    using Category = KVO_SoundNode::Category;

    static void Describe(engine::Fields<KVO_SoundManager>& a_fields);

    /// Makes the pools and registers every cue whose row is marked `onMemory`. A second call does nothing.
    void Setup();

    /// Music that is already playing at pitch 1 is not restarted.
    void PlayBGM(std::string_view a_cueName);
    void StopBGM();
    /// The music cue last started; empty after StopBGM.
    std::string_view CurrentBGM() const;

    /// With every node busy, it takes over the one that has played longest, sparing loops.
    KVO_SoundNode* PlaySE(std::string_view a_cueName, float a_pitch = 1);
    void PlayLaterSE(std::string_view a_cueName, float a_delay, float a_pitch = 1);
    /// The node may be null.
    void StopSE(KVO_SoundNode* a_node);
    void StopSE(std::string_view a_cueName);
    /// Stops the pooled sounds whose rows end them at a scene change.
    void StopSEAll();
    bool IsPlayingSE(std::string_view a_cueName) const;

    float VolumeBGM() const { return m_volumeBGM; }
    void SetVolumeBGM(float a_factor);
    float PitchBGM() const { return m_pitchBGM; }
    void SetPitchBGM(float a_pitch);
    float VolumeSE() const { return m_volumeSE; }
    void SetVolumeSE(float a_factor) { m_volumeSE = a_factor; }

    /// Registers the cues of these clips. A clip that no row names is skipped.
    void SetAudioClipList(const std::vector<std::string>& a_clips);
    void RemoveAudioClipList(const std::vector<std::string>& a_clips);

private:
    template <class Value>
    using ByCue = std::map<std::string, Value, std::less<>>;
    using NodeList = std::vector<engine::Ref<KVO_SoundNode>>;

    KVO_SoundNode* CreateNode(Category a_category, std::string_view a_nameSuffix);
    NodeList CreatePool(int a_count, Category a_category);
    void Register(const KVO_List_Sound& a_cue);
    const KVO_List_Sound* FindCue(std::string_view a_cueName) const;
    KVO_SoundNode* MusicNode() const;
    KVO_SoundNode* SingleNode(std::string_view a_cueName) const;
    KVO_SoundNode* PickPoolNode() const;
    engine::Task CoPlayLaterSE(std::string a_cueName, float a_delay, float a_pitch);

    engine::Template m_soundNodePrefab;
    NodeList m_bgmNodeList;
    NodeList m_seNodeList;
    ByCue<const KVO_List_Sound*> m_dictAudioClip;
    ByCue<engine::Ref<KVO_SoundNode>> m_dictSingleNode;
    const KVO_List_Sound* m_currentBGM = nullptr;
    bool m_isSetup = false;
    float m_volumeBGM = 1;
    float m_pitchBGM = 1;
    float m_volumeSE = 1;
};
