/*
 * Pairs each tween with the factor it restarts from, and listens for overlaps to start and park
 * the whole list.
 */
#pragma once

#include <vector>

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

namespace engine {
class Tween;
}  // namespace engine

/// Restarts tweens from set points each time the activation zone arrives.
class RZT_InitTweener : public Component, public OverlapListener2D {
public:
    struct TweenerInitValue {
        static void Describe(Fields<TweenerInitValue>& a_fields);

        Ref<Tween> m_tweener;
        // The factor handed to SetFactor on entry as well as on exit.
        float m_start = 0;
    };

    static void Describe(Fields<RZT_InitTweener>& a_fields);

    void SetActiveTweener(bool a_enable);

    // Parks the tweens at their set points, so they wait for the first overlap.
    void OnStart() override { SetActiveTweener(false); }
    void OnOverlapBegin(Collider2D& a_other) override;
    void OnOverlapEnd(Collider2D& a_other) override;

private:
    std::vector<TweenerInitValue> m_tweenerList;
};
