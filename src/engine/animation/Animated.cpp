/*
 * Keeps one list of playing components: enabling adds to it, and AdvanceAll moves each live entry
 * on by scaled or real time and then drops those that are gone or switched off.
 */
#include "engine/animation/Animated.h"

#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/RunLocal.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Playing {
    std::vector<Ref<Animated>> m_list;
};

}  // namespace

void Animated::Describe(Fields<Animated>& a_fields) {
    a_fields.Add("speed", &Animated::m_speed);
    a_fields.Add("realTime", &Animated::m_isRealTime);
}

void Animated::OnEnable() {
    // The flag prevents a second entry when a component goes off and on again before the list is
    // next pruned, which would advance it twice a frame.
    if (!std::exchange(m_isListed, true)) RunLocal<Playing>().m_list.emplace_back(this);
}

void Animated::AdvanceAll() {
    auto& list = RunLocal<Playing>().m_list;
    // The list grows when a track or an event switches something on, which then gets its pose in this same frame.
    for (size_t i = 0; i < list.size(); ++i) {
        Animated* animated = list[i];
        if (!animated || !animated->IsLive() || TheWorld().IsHeld(*animated->GetNode())) continue;
        const float seconds = animated->m_isRealTime ? Clock::UnscaledDelta() : Clock::Delta();
        animated->Guard([&] { animated->Advance(seconds * animated->m_speed); });
    }
    // Liveness alone decides who stays, so a held component keeps its place. Clearing the flag
    // lets a dropped one be listed again.
    for (Animated* animated : list) {
        if (animated) animated->m_isListed = animated->IsLive();
    }
    std::erase_if(list, [](const Animated* a_animated) { return !a_animated || !a_animated->m_isListed; });
}

}  // namespace engine
