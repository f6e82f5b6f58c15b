#pragma once

#include <functional>

#include "engine/input/PointerListener.h"
#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"
#include "tablegames/speed/SpeedRules.h"

namespace engine {
class Draggable;
class HitArea;
class Sprite;
}  // namespace engine

class KVO_Speed_Lead;

/// A card of Speed. Dropped on a centre pile that takes it, it is laid there; dropped anywhere else, it flies back.
class KVO_Speed_Card : public Component, public PointerListener, public OverlapListener3D {
public:
    using OnClickFunction = std::function<void(KVO_Speed_Card&)>;

    static constexpr int kRestDepth = 1100;
    static constexpr int kMoveDepth = 2000;
    /// Moves a second.
    static constexpr float kSpeed = 5.25f;

    static void Describe(Fields<KVO_Speed_Card>& a_fields);

    void SetId(int a_id) { m_id = a_id; }
    int Id() const { return m_id; }
    int Number() const { return KVO_TrumpDeck::NumberOf(m_id); }
    int Depth() const;
    void SetDepth(int a_depth);
    void SetDelegate(OnClickFunction a_function) { m_onClickFunction = std::move(a_function); }
    void SetEnemyCard(bool a_isEnemyCard);
    /// Whether fingers and centre piles can touch it.
    void SetTouchable(bool a_isTouchable);

    void Reverse();
    /// Turns it face up, and makes the spot where it lies the one that it returns to.
    void Front();
    /// Raises it above the others, out of any flight back to its place.
    void Lift();
    Task CoFlyTo(Vec3 a_worldPosition, float a_speed);
    /// Lays it on the pile, or sends it back when there is no pile or the pile refuses it.
    void PutCard(KVO_Speed_Lead* a_lead, speed_rules::PlayerType a_playerType, bool a_isOpen);
    /// From now on it takes no input.
    void Fix();
    /// Fixes it in its place, taking it out of the player's hand if need be.
    void Retire();

    void OnClick() override;
    void OnDragStart() override;
    void OnDragEnd() override;
    void OnOverlapBegin(Collider3D& a_other) override;
    void OnOverlapEnd(Collider3D& a_other) override;

private:
    Task CoLeadMove(Ref<KVO_Speed_Lead> a_lead, speed_rules::PlayerType a_playerType, bool a_isOpen);
    Task CoCancelMove();
    Task CoReturn();
    void AllowDrag();

    Ref<Sprite> m_uiSprite;
    Ref<Draggable> m_uiDragObject;
    Ref<HitArea> m_hitArea;
    Ref<Collider3D> m_collider;
    int m_id = KVO_TrumpDeck::kNoCard;
    Vec3 m_basePosition{};
    /// The centre pile that it lies over.
    Ref<KVO_Speed_Lead> m_targetLead;
    OnClickFunction m_onClickFunction;
    bool m_isEnemyCard = false;
    bool m_isFixedLead = false;
    TaskHandle m_cancelMove;
};
