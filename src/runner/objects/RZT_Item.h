#pragma once

#include <string>

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

class RZT_PlayerChara;

/// A pickup. Stars fly to the HUD and count when they arrive; boards act on the runner at once.
class RZT_Item : public Component, public OverlapListener2D {
public:
    enum class Type { NONE, STAR, STAR_RAINBOW, SPEED_BOARD, STOP_BOARD };

    static void Describe(Fields<RZT_Item>& a_fields);

    /// Counts the stars that are still on their way, so that the goal books them with the rest.
    static void CountAllFlying();

    /// A rainbow star's slot, from 1; a board's strength.
    int Value() const { return m_value; }
    void SetValue(int a_value) { m_value = a_value; }
    /// Flies from where the course camera shows the first node to the second, which is on the HUD.
    void Out(const Node* a_startTransform, Node* a_endTransform);
    /// Gives the pickup out without a touch.
    void ForceGet();

    void OnCreate() override;
    void OnStep() override;
    void OnOverlapBegin(Collider2D& a_other) override;
    void OnOverlapEnd(Collider2D& a_other) override;

protected:
    bool IsUpdate() const { return m_isUpdate; }

private:
    void PlayEffectAndSound() const;
    void Give(RZT_PlayerChara* a_chara, const Node* a_flightStart);
    void Arrive();
    void Count() const;

    Type m_type = Type::NONE;
    int m_value = 1;
    std::string m_effect;
    std::string m_se;
    Ref<Animator> m_animator;
    std::string m_animationName;
    Ref<Collider2D> m_col;
    float m_outSpeed = 1;
    float m_outEndDistance = 0;
    float m_outHeightMax = 0;
    float m_outHeightMin = 0;
    float m_outStartScale = 1;
    float m_outEndScale = 1;
    Ref<Node> m_outActiveObject;
    Ref<Node> m_activer;

    bool m_isUpdate = false;
    bool m_isOut = false;
    Vec3 m_outStartPotision{0};
    Ref<Node> m_outTarget;
    float m_outProgress = 0;
    float m_outHeight = 0;
};
