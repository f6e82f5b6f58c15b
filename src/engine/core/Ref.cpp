/*
 * Gives each living object a slot in a shared table, reusing freed slots, and raises the slot's
 * generation on death so that older ids stop resolving.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace engine {
namespace {

std::vector<std::uint32_t> s_freeSlots;

}  // namespace

std::vector<Object::Slot> Object::s_slots;

Object::Object() {
    if (s_freeSlots.empty()) {
        s_freeSlots.push_back(static_cast<std::uint32_t>(s_slots.size()));
        s_slots.push_back({nullptr, 1});
    }
    Slot& slot = s_slots[s_freeSlots.back()];
    slot.m_object = this;
    m_identity = {s_freeSlots.back(), slot.m_generation};
    s_freeSlots.pop_back();
}

Object::~Object() {
    Slot& slot = s_slots[m_identity.m_slot];
    slot.m_object = nullptr;
    // Generation 0 marks an empty id in Resolve, so a wrapped counter skips to 1.
    if (++slot.m_generation == 0) slot.m_generation = 1;
    s_freeSlots.push_back(m_identity.m_slot);
}

void ThrowNullReference() {
    throw std::logic_error("used a reference that is empty or whose target is destroyed");
}

}  // namespace engine
