#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/TileMap.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/OverlapListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TileMapCollider.h"
#include "support/EngineTest.h"

namespace engine {

/// Writes down what its node's collider is told.
template <class ColliderType>
class TouchLog : public Component,
                 public ContactListener<ColliderType>,
                 public OverlapListener<ColliderType>,
                 public OverlapStayListener<ColliderType> {
public:
    void OnOverlapBegin(ColliderType& a_other) override { Note("enter", a_other); }
    void OnOverlapStay(ColliderType&) override { ++m_stays; }
    void OnOverlapEnd(ColliderType& a_other) override { Note("leave", a_other); }
    void OnContactBegin(const Contact<ColliderType>& a_contact) override { Note("touch", a_contact.m_other); }
    void OnContactEnd(const Contact<ColliderType>& a_contact) override { Note("part", a_contact.m_other); }
    void OnContactStay(const Contact<ColliderType>& a_contact) override {
        ++m_stays;
        m_points.insert(m_points.end(), a_contact.m_points.begin(), a_contact.m_points.end());
    }

    /// The beginnings and ends since the last call, such as "touch Floor, enter Zone".
    std::string Take() { return std::exchange(m_events, {}); }

    int m_stays = 0;
    std::vector<ContactPoint> m_points;
    std::function<void()> m_onEvent;

private:
    void Note(const std::string& a_what, ColliderType& a_other) {
        m_events += (m_events.empty() ? "" : ", ") + a_what + " " + a_other.GetNode()->Name();
        if (m_onEvent) m_onEvent();
    }

    std::string m_events;
};

using TouchLog2D = TouchLog<Collider2D>;
using TouchLog3D = TouchLog<Collider3D>;

/// A fresh run with the layers Ground, Enemy and Dead, of which Dead meets only Ground.
class PhysicsFixture : public EngineTest {
protected:
    PhysicsFixture() { WriteAsset("settings.yaml", "{layers: [Ground, Enemy, Dead], collisions: {Dead: [Ground]}}"); }
};

}  // namespace engine
