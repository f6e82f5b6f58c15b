#pragma once

#include <array>
#include <vector>

#include "engine/input/PointerListener.h"
#include "framework/Prelude.h"

namespace engine {
class Camera;
class ParticleEmitter;
}  // namespace engine

class RZT_CameraPostEffect;
class RZT_CameraRadialBlur;
class RZT_Flash;
class RZT_Item;
class RZT_PlayerChara;
class RZT_Reflect;
class RZT_Shaker;
class RZT_StageStructure;
struct KVO_List_StageParam;

/// The runner's hub: the state of one run, and the way to the objects that the whole course shares.
/// Instance, IsGameEnd, CurrentStage and the tap state can be asked anywhere; the rest needs a live hub.
class RZT_VelkorSystem : public Component, public PointerListener {
public:
    enum class GamePhaseType { Ready, Start, Success, Failure };

    static constexpr int kRainbowStars = 3;

    static void Describe(Fields<RZT_VelkorSystem>& a_fields);

    /// Null outside the runner scene.
    static RZT_VelkorSystem* Instance();
    /// The row of the stage being played; null when none has been chosen.
    static const KVO_List_StageParam* CurrentStage();

    // The state of the run.
    static GamePhaseType GamePhase() { return Hub().m_gamePhase; }
    static void SetGamePhase(GamePhaseType a_phase) { Hub().m_gamePhase = a_phase; }
    static bool IsGameEnd();
    static int StarCount() { return Hub().m_starCount; }
    static void SetStarCount(int a_count) { Hub().m_starCount = a_count; }
    static bool IsRainbowStar(int a_index) { return Hub().m_rainbowStar.at(a_index) == 1; }
    static void SetRainbowStar(int a_index) { Hub().m_rainbowStar.at(a_index) = 1; }
    static int GetRainbowStarCount();
    static float RestTime() { return Hub().m_restRime; }
    static void SetRestTime(float a_seconds) { Hub().m_restRime = a_seconds; }
    /// Physics time since the hub was set up.
    static float StageTime() { return *s_stageTime; }
    static void SetStageTime(float a_seconds) { s_stageTime = a_seconds; }

    // The score.
    /// Whole seconds from 10 s up, tenths below.
    static float RestTimeScore();
    static int GetScoreStar();
    static int GetScoreRainbowStar();
    static int GetScoreTime();
    static int GetScoreLife();
    static int GetScore();
    int GetLastHighScore() const { return m_lastHighScore; }
    void SetLastHighScore(int a_lastHighScore) { m_lastHighScore = a_lastHighScore; }

    // The way to the goal, in metres.
    static constexpr float GetMoveLengthLate() { return 0.30708662f; }
    static Node* GoalTrans() { return Hub().m_goalTransform; }
    static void SetGoalTrans(Node* a_goal) { Hub().m_goalTransform = a_goal; }
    static float GoalDistance() { return Hub().m_goalDistance; }
    static void SetGoalDistance(float a_metres) { Hub().m_goalDistance = a_metres; }
    static float RestGoalDistance();

    // Shared objects.
    static RZT_PlayerChara* PlayerChara();
    static void SetPlayerChara(RZT_PlayerChara* a_chara);
    static RZT_StageStructure* StageStructure();
    static void SetStageStructure(RZT_StageStructure* a_structure);
    static Camera* StageCamera();
    static Camera* UICamera();
    static RZT_CameraRadialBlur* RadialBlur();
    static RZT_CameraPostEffect* CameraSepia();
    /// Every star copies this node's rotation.
    static Node* StarTweenerTransform() { return Hub().m_starTweenerTransform; }
    static Node* UIStarTarget() { return *s_uiStarTarget; }
    static void SetUIStarTarget(Node* a_target) { s_uiStarTarget = a_target; }
    static Node* GetRainbowStarTarget(int a_index) { return Hub().m_uiRainbowStarTarget.at(a_index); }

    // Effects.
    /// Gives out stars from a ring of pooled ones; the oldest is taken over even while it flies.
    static void ActivateFreeStar(Vec3 a_position, int a_count);
    static void ActivateReflect(Vec3 a_position);
    static int UpdateReflectAttackHandle();
    static void ShakeCamera();
    static void Flash(float a_force, float a_time);
    static void SetEnableSpeedUpLine(bool a_enabled);
    static bool IsEnableSpeedUpLine();

    // Presses that hit no widget. Down and up hold until the end of the frame's updates.
    static bool IsTap() { return *s_isPress; }
    static bool IsTapDown() { return *s_isPress && !*s_isLastPress; }
    static bool IsTapUp() { return !*s_isPress && *s_isLastPress; }
    void OnPress(bool a_isDown) override { s_isPress = a_isDown; }

    void OnCreate() override;
    void OnStep() override;
    void OnLateUpdate() override;

private:
    static RZT_VelkorSystem& Hub() { return *s_instance; }
    void Init();

    static inline Ref<RZT_VelkorSystem> s_instance;
    static inline RunStatic<Ref<Node>> s_uiStarTarget;
    static inline RunStatic<float> s_stageTime;
    static inline RunStatic<bool> s_isPress;
    static inline RunStatic<bool> s_isLastPress;

    Ref<RZT_PlayerChara> m_playerChara;
    int m_starCount = 0;
    std::array<int, kRainbowStars> m_rainbowStar{};
    float m_restRime = 0;
    Ref<RZT_StageStructure> m_stageStructure;
    Ref<Camera> m_stageCamera;
    Ref<Camera> m_uiCamera;
    Ref<RZT_Flash> m_flash;
    Ref<RZT_Shaker> m_cameraShake;
    std::vector<Ref<Node>> m_uiRainbowStarTarget;
    Template m_freeStarPrefab;
    std::vector<Ref<RZT_Item>> m_freeStarList;
    std::size_t m_freeStarCurrentIndex = 0;
    Ref<Node> m_goalTransform;
    float m_goalDistance = 0;
    Template m_reflectPrefab;
    Ref<RZT_Reflect> m_reflect;
    Ref<ParticleEmitter> m_psSpeedUpLine;
    Ref<RZT_CameraRadialBlur> m_cameraRadialBlur;
    Ref<RZT_CameraPostEffect> m_cameraSepia;
    Ref<Node> m_starTweenerTransform;
    int m_lastHighScore = 0;
    GamePhaseType m_gamePhase = GamePhaseType::Ready;
};
