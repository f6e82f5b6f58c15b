#pragma once

#include <string>

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

/// One card picture of the Indian poker table. The scene moves it when it deals, discards and duels; the card itself
/// sweeps away at the end of a game and flies off when it loses a duel.
class KVO_IndianPokerNeo_Card : public Component {
public:
    static constexpr int kSweepDepth = 3000;

    static void Describe(Fields<KVO_IndianPokerNeo_Card>& a_fields);

    engine::Sprite* Sprite() const;
    /// Turns the card over to show the picture: it narrows to an edge, changes and widens again.
    void Flip(std::string a_spriteName);

    /// Starts the sweep to a world position, and returns at once.
    void End(Vec3 a_position);
    Task CoEnd();
    bool IsMovingEnd() const { return m_isMovingEnd; }
    /// Flings the card up and to the left, to fall for the given seconds.
    Task CoLose(float a_time);

private:
    Task CoFlip(std::string a_spriteName);

    Ref<engine::Sprite> m_sprite;
    Vec3 m_targetPosition{};
    bool m_isMovingEnd = false;
    TaskHandle m_flip;
};
