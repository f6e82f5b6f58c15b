#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "framework/particles/KVO_Particle.h"

/// Keeps a pool of ready instances of every effect, and plays the first idle one on request.
/// The play calls return null when all are busy, and throw std::out_of_range for a name that has no pool.
class KVO_ParticleManager : public engine::Component {
public:
    using Pool = std::vector<engine::Ref<KVO_Particle>>;

    /// Makes the pools of the whole effect table, once.
    engine::Task CoSetup();
    /// Adds a row's `num` instances of each template; one that has no row is skipped.
    void SetParticleList(const std::vector<engine::Template>& a_templates);
    void RemoveParticleList(const std::vector<engine::Template>& a_templates);

    KVO_Particle* Play(std::string_view a_name, engine::Vec3 a_position);
    /// Plays at the object's node that the effect names.
    KVO_Particle* Play(std::string_view a_name, engine::Node* a_object);
    /// The effect follows the node.
    KVO_Particle* PlayAttachNode(std::string_view a_name, engine::Node* a_node, bool a_isAttachRotate = false,
                                 bool a_isAttachScale = false);
    /// The effect follows the object's node that it names.
    KVO_Particle* PlayAttachObject(std::string_view a_name, engine::Node* a_object, bool a_isAttachRotate = false,
                                   bool a_isAttachScale = false);
    /// Lets every effect die out.
    void StopAll();

    const Pool& GetParticleList(std::string_view a_name) const;

private:
    KVO_Particle* FindIdle(std::string_view a_name) const;

    std::map<std::string, Pool, std::less<>> m_dictParticle;
    bool m_isSetup = false;
};
