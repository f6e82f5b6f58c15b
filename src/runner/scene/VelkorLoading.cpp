// RZT_VelkorStage: putting the chosen stage and character in place, before the fade-in.
#include "battle/character/KVO_SwingBone2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/text/Label.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_List_CharaParam.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/KVO_GameObjectExtensions.h"
#include "meta/heroine/KVO_Chara.h"
#include "runner/camera/RZT_Camera.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/scene/RZT_VelkorStage.h"
#include "runner/stage/RZT_StageStructure.h"
#include "runner/weather/RZT_Back.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

namespace {

using Hub = RZT_VelkorSystem;

/// An instance under the template's own name; null for an empty name.
Node* Load(const std::string& a_template, Node* a_parent = nullptr) {
    if (a_template.empty()) return nullptr;
    Node* instance = Instantiate(Template(a_template), a_parent);
    instance->SetName(a_template);
    return instance;
}

// The prefix keeps the name from being empty, so Load's null case cannot occur here and callers
// use the result unchecked. Id 3 gives "CHR_CHARA_3".
Node* LoadCharacter(int a_charaId, Node* a_parent = nullptr) {
    return Load(fmt::format("CHR_CHARA_{}", a_charaId), a_parent);
}

}  // namespace

void RZT_VelkorStage::SetLayerHierarchy(Node* a_trans, std::string_view a_layerName) {
    for (Node* child : a_trans->Children()) KVO_GameObjectExtensions::SetLayerRecursively(child, a_layerName);
}

// The order matters. The camera needs the runner's node, and the time limit needs the runner's
// parameters. The intro texts show the rest time and goal distance that the two calls before them
// store in the hub, and SetPoses needs both figures.
Task RZT_VelkorStage::OnPreSetup() {
    KVO_System::UICommon()->CollisionBlock()->SetActive(false);
    // A stage without music makes no call and leaves the sound as it is.
    if (!m_stage->m_bgm.empty()) KVO_System::Sound()->PlayBGM(m_stage->m_bgm);
    LoadCourse();
    LoadScenery();

    // The frame that this waits also lets the goal register itself.
    const int charaId = KVO_System::UserData()->GetIntValue("PRM_INT_CHARA_INDEX");
    co_await CoLoadInterStageChara(charaId);
    LoadPlayer(charaId);
    Hub::SetUIStarTarget(m_uiStarOutTarget);
    co_await m_camera->CoSetup(m_player->GetNode());
    co_await KVO_GameScene::OnPreSetup();
    KVO_System::UICommon()->Header()->GetNode()->SetActive(false);

    SetTimeLimit();
    Hub::SetGoalDistance(Hub::RestGoalDistance());
    FillIntroTexts();
    SetPoses();
}

void RZT_VelkorStage::LoadCourse() {
    Node* course = Load(m_stage->m_stagePrefab);
    auto* structure = course ? course->Get<RZT_StageStructure>() : nullptr;
    // Null is passed on as well, so that a structure from an earlier stage does not stay
    // registered.
    Hub::SetStageStructure(structure);
    if (!structure) return;
    structure->Setup(m_tileParam);
    if (m_stage->m_hard == 1) {
        structure->CreateHard(*m_itemParam);
    } else {
        structure->CreateNormal(*m_itemParam);
    }
}

void RZT_VelkorStage::LoadScenery() {
    // An empty name yields no node, and a node may lack the component, so m_back can remain null
    // and is tested before use.
    if (Node* back = Load(m_stage->m_back, m_backSpawner)) m_back = back->GetBelow<RZT_Back>();
    if (m_back && m_stage->m_isThunderStart == 1) m_back->EndMoment();
    Load(m_stage->m_backFront, m_backFrontSpawner);
    m_natureObject = Load(m_stage->m_nature, m_natureSpawner);
}

Task RZT_VelkorStage::CoLoadInterStageChara(int a_charaId) {
    // Clears away a figure from an earlier call. The wait that follows is needed even when there
    // is none, since OnPreSetup relies on that frame.
    if (m_dashInterStageChara) m_dashInterStageChara->GetNode()->Destroy();
    m_dashInterStageChara = nullptr;
    co_await NextFrame();

    Node* figure = LoadCharacter(a_charaId, m_interStageCharaTargetPoint);
    figure->SetLocalPosition(Vec3(0));
    figure->SetLocalScale(Vec3(1));
    // This figure only stands in the intro: without a collider it touches nothing, and without
    // root motion its animation does not carry it off the target point.
    figure->Get<Collider2D>()->SetEnabled(false);
    m_dashInterStageChara = figure->Get<RZT_PlayerChara>();
    m_dashInterStageChara->SetIsDisableRootMotion(true);
    m_interStageChara = figure->GetBelow<KVO_Chara>();
    // Only the nodes below the figure move to the "UI" layer.
    SetLayerHierarchy(m_interStageChara->GetNode(), "UI");
    for (auto* bone : m_interStageChara->GetNode()->GetAllBelow<KVO_SwingBone2D>()) bone->SetEnabled(false);
}

void RZT_VelkorStage::LoadPlayer(int a_charaId) {
    m_player = LoadCharacter(a_charaId)->Get<RZT_PlayerChara>();
    // Setup comes first, so the hub is handed a runner that is ready for use.
    m_player->Setup(a_charaId);
    Hub::SetPlayerChara(m_player);
}

void RZT_VelkorStage::SetTimeLimit() const {
    const KVO_List_CharaParam& chara = *m_player->CharaParam();
    // The character's restTimeIndex picks one of the stage's limits and must lie within that list.
    // With limits 60 and 50, index 1 and an additional time of 5, the run gets 55; an ending stage
    // ignores the extra and gets 50.
    const auto limit = static_cast<float>(m_stage->m_timeLimit.at(chara.restTimeIndex));
    Hub::SetRestTime(m_stage->m_isEnding == 1 ? limit : limit + chara.additionalTime);
}

void RZT_VelkorStage::FillIntroTexts() const {
    const KVO_Localize& texts = *KVO_System::Localize();
    // The stem starts each title key: with "A" and stage 2 the keys are "A_STAGE", "A_2" and
    // "A_SUBTITLE_2".
    const std::string& stem = m_stage->m_difficultyKey;
    m_courseTitleLabel->SetText(texts.GetText(stem + "_STAGE"));
    m_stageTitleLabel->SetText(texts.GetText(fmt::format("{}_{}", stem, m_stage->m_stagenum)));
    m_stageSubtitleLabel->SetText(texts.GetText(fmt::format("{}_SUBTITLE_{}", stem, m_stage->m_stagenum)));
    // The format drops trailing zeros, so 60 shows as "60" and 62.5 as "62.5".
    m_restTimeLabel->SetText(texts.GetText("TXT_VK_REST_TIME", {{"[Time]", fmt::format("{:.7g}", Hub::RestTime())}}));
    // Rounds to the nearest whole number: 119.5 shows as "120".
    const std::string distance = std::to_string(std::lround(Hub::GoalDistance()));
    m_goalDistanceLabel->SetText(texts.GetText("TXT_VK_GOAL_DISTANCE", {{"[Distance]", distance}}));
    m_restLabel->SetText(std::to_string(KVO_System::UserData()->GetIntValue("PRM_INT_REST_COUNT")));
}

void RZT_VelkorStage::SetPoses() const {
    const std::string& course = m_stage->m_clearFlagKey;
    // Stays empty when the course matches none of the three names, and is handed to both figures
    // even then.
    Asset<KVO_CharaPose> poses;
    if (course == "PRM_FLAG_IS_VELKOR") poses = m_interStagePoseNormal;            // not a key
    if (course == "PRM_FLAG_IS_VELKORHARD") poses = m_interStagePoseHard;          // not a key
    if (course == "PRM_FLAG_IS_VELKORTUTORIAL") poses = m_interStagePoseTutorial;  // not a key
    m_interStageChara->SetPose(poses);
    m_player->KvoChara()->SetPose(poses);
    // Only the intro figure is told to play a pose here; the runner just receives the set.
    m_interStageChara->PlayPose(m_stage->m_index, true);
}
