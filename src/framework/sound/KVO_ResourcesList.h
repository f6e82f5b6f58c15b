#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class KVO_SoundManager;

/// The audio clips that a scene or an object brings with it, for cues that are not always registered.
class KVO_ResourcesList : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_ResourcesList>& a_fields);

    void OnCreate() override;
    void OnDestroy() override;

    const std::vector<std::string>& AudioClipList() const { return m_audioClipList; }

private:
    std::vector<std::string> m_resourcesList;
    std::vector<std::string> m_audioClipList;
    bool m_autoSetup = false;
    engine::Ref<KVO_SoundManager> m_registeredWith;
};
