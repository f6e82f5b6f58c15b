#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"
#include "tablegames/cards/KVO_TrumpDeck.h"

namespace engine {
class Animator;
class Sprite;
class Tween;
}  // namespace engine

class KVO_Particle;
class KVO_UIButton;

/// A face-down card that can be tapped, turned over, swapped with another and flown to a score board. It knows no
/// rules.
class KVO_Pelmanism_CardButton : public Component {
public:
    using FinishMoveDelegate = std::function<Task()>;

    static void Describe(Fields<KVO_Pelmanism_CardButton>& a_fields);

    void SetId(int a_id) { m_id = a_id; }
    int GetId() const { return m_id; }
    int GetNumber() const { return KVO_TrumpDeck::NumberOf(m_id); }
    KVO_TrumpDeck::CardMarkType GetMark() const { return KVO_TrumpDeck::MarkOf(m_id); }
    bool IsGet() const { return m_isGet; }
    KVO_UIButton* UIButton() const;
    Vec2 SnapPosition() const { return m_snapPosition; }
    void SetSnapPosition(Vec2 a_cell) { m_snapPosition = a_cell; }
    void SetScale(float a_scale) { GetNode()->SetLocalScale(Vec3(a_scale)); }
    /// An enabled card takes taps and glows.
    void SetEnable(bool a_enabled);

    Task CoOpen();
    Task CoClose();
    Task CoExchange(Ref<KVO_Pelmanism_CardButton> a_targetCard);
    /// Starts a flight, trailing the effect unless its name is empty.
    void Move(Node* a_targetMove, const std::string& a_effectName, FinishMoveDelegate a_finishMoveDelegate);
    /// Waits for the flight to end, and then runs its finish task.
    Task CoWaitMove();
    /// Marks the card as taken, and stops drawing it.
    void Got();
    void StopParticle();

    // The flip animations call these in mid-turn.
    void OpenCardSprite();
    void CloseCardSprite();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { StopParticle(); }

private:
    Task CoFlip(bool a_isOpen);

    Ref<Sprite> m_uiSprite;
    Ref<KVO_UIButton> m_uiButton;
    Ref<Animator> m_animator;
    Ref<Tween> m_flashTweener;
    int m_normalDepth = 1002;
    int m_actionDepth = 1004;
    FinishMoveDelegate m_finishMoveDelegate;
    int m_id = KVO_TrumpDeck::kNoCard;
    bool m_isGet = false;
    Vec2 m_snapPosition{};
    Ref<Node> m_targetMove;
    Vec3 m_targetMoveStartPosition{};
    float m_targetMoveCurrentTime = 0;
    float m_targetMoveMaxTime = 0;
    Ref<KVO_Particle> m_particle;
};
