#pragma once

#include <vector>

#include "framework/Prelude.h"

class KVO_SpringBone;

/// Links a chain of spring bones and steps it, root first. The last bone only marks the end of the one before.
class KVO_SpringManager : public Component {
public:
    static void Describe(Fields<KVO_SpringManager>& a_fields);

    const std::vector<Ref<KVO_SpringBone>>& SpringBones() const { return m_springBones; }
    void Reset();
    void UpdateLocalPotision();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void ForEachSwingingBone(void (KVO_SpringBone::*a_step)());

    std::vector<Ref<KVO_SpringBone>> m_springBones;
};
