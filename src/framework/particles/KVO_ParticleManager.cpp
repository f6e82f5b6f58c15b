/*
 * Keeps one pool of KVO_Particle instances per effect name. CoSetup makes a template for each row
 * of the effect table, and SetParticleList fills the pools from them. The play calls go through
 * FindIdle and hand the request on to the instance it returns. An instance stays in its pool while
 * it plays; its own IsReady tells whether it is taken.
 */
#include "framework/particles/KVO_ParticleManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Core.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/util/KVO_GameObjectExtensions.h"

using namespace engine;

Task KVO_ParticleManager::CoSetup() {
    if (m_isSetup) co_return;
    std::vector<Template> templates;
    for (const KVO_List_Particle& row : KVO_Parameter::Shared().Particle()) templates.emplace_back(row.key);
    SetParticleList(templates);
    StopAll();
    m_isSetup = true;
}

// Pools grow with each call: repeating a template whose num is 3 takes its pool from 3 instances
// to 6.
void KVO_ParticleManager::SetParticleList(const std::vector<Template>& a_templates) {
    for (const Template& effect : a_templates) {
        const KVO_List_Particle* row = KVO_Parameter::Shared().FindParticle(effect.Name());
        if (!row) continue;
        Log::Info("particle : {}", effect.Name());
        // This creates the pool even when num is 0, so playing such a name returns null instead of
        // throwing.
        Pool& pool = m_dictParticle[effect.Name()];
        for (int made = 0; made < row->num; ++made) {
            Node* node = Instantiate(effect, GetNode());
            node->SetName(effect.Name());
            pool.emplace_back(KVO_GameObjectExtensions::GetOrAddComponent<KVO_Particle>(node));
            // Idle instances wait switched off; KVO_Particle::Restart switches the node on at the
            // first play.
            node->SetActive(false);
        }
    }
}

void KVO_ParticleManager::RemoveParticleList(const std::vector<Template>& a_templates) {
    for (const Template& effect : a_templates) {
        const KVO_List_Particle* row = KVO_Parameter::Shared().FindParticle(effect.Name());
        const auto found = m_dictParticle.find(effect.Name());
        if (!row || found == m_dictParticle.end()) continue;
        Pool& pool = found->second;
        // The clamp keeps the range inside the pool: a num of 5 with 3 instances left erases 3.
        // The emptied pool stays in the map, so playing its name returns null rather than
        // throwing.
        pool.erase(pool.begin(), pool.begin() + std::clamp(row->num, 0, static_cast<int>(pool.size())));
    }
}

const KVO_ParticleManager::Pool& KVO_ParticleManager::GetParticleList(std::string_view a_name) const {
    const auto found = m_dictParticle.find(a_name);
    if (found == m_dictParticle.end()) throw std::out_of_range(fmt::format("there is no effect '{}'", a_name));
    return found->second;
}

KVO_Particle* KVO_ParticleManager::FindIdle(std::string_view a_name) const {
    for (KVO_Particle* particle : GetParticleList(a_name)) {
        // The reference may be null, so it is tested before the instance is asked.
        if (particle && particle->IsReady()) return particle;
    }
    return nullptr;
}

KVO_Particle* KVO_ParticleManager::Play(std::string_view a_name, Vec3 a_position) {
    KVO_Particle* particle = FindIdle(a_name);
    if (particle) particle->Play(a_position);
    return particle;
}

KVO_Particle* KVO_ParticleManager::Play(std::string_view a_name, Node* a_object) {
    KVO_Particle* particle = FindIdle(a_name);
    if (particle) particle->Play(a_object);
    return particle;
}

KVO_Particle* KVO_ParticleManager::PlayAttachNode(std::string_view a_name, Node* a_node, bool a_isAttachRotate,
                                                  bool a_isAttachScale) {
    KVO_Particle* particle = FindIdle(a_name);
    if (particle) particle->PlayAttachNode(a_node, a_isAttachRotate, a_isAttachScale);
    return particle;
}

KVO_Particle* KVO_ParticleManager::PlayAttachObject(std::string_view a_name, Node* a_object, bool a_isAttachRotate,
                                                    bool a_isAttachScale) {
    KVO_Particle* particle = FindIdle(a_name);
    if (particle) particle->PlayAttachObject(a_object, a_isAttachRotate, a_isAttachScale);
    return particle;
}

void KVO_ParticleManager::StopAll() {
    for (const auto& [name, pool] : m_dictParticle) {
        for (KVO_Particle* particle : pool) {
            // Unforced, so a playing instance stays busy until its own late update ends it, unless
            // its m_isForceStop is set.
            if (particle) particle->Stop(false);
        }
    }
}
