#pragma once

#include <array>

#include "framework/Prelude.h"

class RZT_CameraPostEffect;

/// The runner's hub, from which the success flow reads the results of a run.
class RZT_VelkorSystem : public Component {
public:
    static constexpr int kRainbowStars = 3;

    static void Describe(Fields<RZT_VelkorSystem>& a_fields);

    /// Null outside the runner scene.
    static RZT_VelkorSystem* Instance();
    static bool IsGameEnd() { return Instance() && Instance()->m_isGameEnd; }
    static int GetScore() { return Instance()->m_score; }
    static bool IsRainbowStar(int a_slot) { return Instance()->m_isRainbowStar.at(a_slot); }
    static float RestTime() { return Instance()->m_restTime; }
    static RZT_CameraPostEffect* CameraSepia();

    void SetLastHighScore(int a_score) { m_lastHighScore = a_score; }

    void OnCreate() override;

private:
    Ref<RZT_CameraPostEffect> m_cameraSepia;
    std::array<bool, kRainbowStars> m_isRainbowStar{};
    float m_restTime = 0;
    int m_score = 0;
    int m_lastHighScore = 0;
    bool m_isGameEnd = false;
};
