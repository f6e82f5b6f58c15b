#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

/// Names an object by its slot in the table of living objects. A slot's generation changes when its object dies.
struct ObjectId {
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// Anything that a Ref can point at: nodes, components and running tasks.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Identity() const { return m_identity; }
    static Object* Resolve(ObjectId a_id) {
        if (a_id.m_generation == 0) return nullptr;
        const Slot& slot = s_slots[a_id.m_slot];
        return slot.m_generation == a_id.m_generation ? slot.m_object : nullptr;
    }

protected:
    Object();

private:
    struct Slot {
        Object* m_object;
        std::uint32_t m_generation;
    };

    static std::vector<Slot> s_slots;
    ObjectId m_identity;
};

/// Throws; the frame loop logs it with the component whose hook was running, and goes on.
[[noreturn]] void ThrowNullReference();

/// A weak handle that reads as null once its target is destroyed. T may be incomplete where a Ref is only stored.
/// It converts to and from `T*`: keep Refs in fields and across waits, and pass plain pointers to functions.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* a_target) : m_id(a_target ? static_cast<const Object*>(a_target)->Identity() : ObjectId{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& a_other)
        : Ref(static_cast<T*>(a_other.Ptr())) {}

    T* Ptr() const { return static_cast<T*>(Object::Resolve(m_id)); }
    operator T*() const { return Ptr(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Ptr();
        if (!target) ThrowNullReference();
        return *target;
    }

private:
    ObjectId m_id;
};

}  // namespace engine
