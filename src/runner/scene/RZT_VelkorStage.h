/*
 * Declares the scene that carries a run from loading to its result. Loading puts the stage, an
 * intro figure and the runner in place, the sequences play out as tasks, and OnStep applies the
 * rules to the runner. These parts share the members below: loading fills the pointers that the
 * rules rely on, and the flags tell the rules what still has to be tested.
 */
#pragma once

#include <string_view>
#include <vector>

#include "framework/Prelude.h"
#include "framework/scene/KVO_GameScene.h"
#include "meta/heroine/KVO_CharaPose.h"
#include "runner/stage/TileTables.h"

namespace engine {
class Animator;
class Label;
class Sprite;
}  // namespace engine

class KVO_Chara;
class KVO_Particle;
class RZT_Back;
class RZT_Camera;
class RZT_PlayerChara;
struct KVO_List_StageParam;

/// The scene of the dash runner: loads the chosen stage, plays the intro, and applies the rules that end a run.
class RZT_VelkorStage : public KVO_GameScene {
public:
    static void Describe(Fields<RZT_VelkorStage>& a_fields);

    /// The node itself keeps its layer.
    static void SetLayerHierarchy(Node* a_trans, std::string_view a_layerName);

    Task OnPreSetup() override;
    Task OnPostSetup() override;
    Task CoEnd() override;
    void OnStart() override;
    void OnStep() override;
    void OnQuit() override;

private:
    // Loading: VelkorLoading.cpp.
    void LoadCourse();
    void LoadScenery();
    Task CoLoadInterStageChara(int a_charaId);
    void LoadPlayer(int a_charaId);
    void SetTimeLimit() const;
    void FillIntroTexts() const;
    void SetPoses() const;

    // What plays out over time: VelkorSequences.cpp.
    Task CoMain();
    Task CoIntro();
    Task CoZoomOut();
    Task CoGatherStorm();
    Task CoResult();
    Task CoEnding();

    // The rules: RZT_VelkorStage.cpp.
    /// True in the step in which the character is lost.
    bool CheckFallingOut();
    void UpdateHalfZoom() const;
    void CountDownTime();

    Ref<RZT_Camera> m_camera;
    Ref<Animator> m_interStageAnimCtrl;
    Asset<KVO_CharaPose> m_interStagePoseTutorial;
    Asset<KVO_CharaPose> m_interStagePoseNormal;
    Asset<KVO_CharaPose> m_interStagePoseHard;
    Ref<RZT_PlayerChara> m_interStagePlayerChara;
    Ref<Node> m_interStageCharaTargetPoint;
    Ref<Label> m_restTimeLabel;
    Ref<Label> m_goalDistanceLabel;
    std::vector<Ref<Sprite>> m_uiRainbowStarSprite;
    Asset<RZT_List_ItemParamData> m_itemParam;
    Asset<RZT_List_TileParamData> m_tileParam;
    Ref<Label> m_courseTitleLabel;
    Ref<Label> m_stageTitleLabel;
    Ref<Label> m_stageSubtitleLabel;
    Ref<Label> m_restLabel;
    Ref<Animator> m_uiCommonAnim;
    Ref<Node> m_backSpawner;
    Ref<Node> m_backFrontSpawner;
    Ref<Node> m_natureSpawner;
    Ref<Animator> m_lensFlareAnimator;
    Ref<KVO_Particle> m_psDeadFall;
    std::vector<Ref<Node>> m_endingDeactiveList;
    Ref<Node> m_uiStarOutTarget;
    Ref<Node> m_uiBackButton;

    // Not owned. Null until OnStart takes it from the hub.
    const KVO_List_StageParam* m_stage = nullptr;
    Ref<KVO_Chara> m_interStageChara;
    // The same object as m_interStageChara's owner: this is the runner component, that one the
    // figure below it. It never gets a Setup call while loading.
    Ref<RZT_PlayerChara> m_dashInterStageChara;
    // Null until LoadPlayer; OnStep does nothing before that.
    Ref<RZT_PlayerChara> m_player;
    // Null when the stage names no such template.
    Ref<Node> m_natureObject;
    Ref<RZT_Back> m_back;
    // The clock runs only while this is true; CountDownTime clears it at zero.
    bool m_isTimeCount = false;
    // A win sets this together with m_isGameOver, while a loss in OnStep sets m_isGameOver alone.
    bool m_isEnd = false;
    // Set once the runner is lost for good, so that the fall is not handled twice.
    bool m_isDeadFall = false;
};
