/*
 * Declares the hub that owns the battle's flow, characters and dialogue and refers to the scene's
 * widgets through Ref. Its data falls into three kinds: statics for choices that outlast the
 * scene, assets for the design tables, and plain members for the running battle. Control goes both
 * ways between the hub and GameState: the hub updates the flow and passes clicks on through a
 * flag, while the flow calls back to set the HUD, the gauges and the input. Static accessors let
 * other code reach the parts without holding the hub, provided it allows for null.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/dialogue/BalloonColorType.h"
#include "battle/system/GameState.h"
#include "battle/tables/BattleDefines.h"
#include "engine/graphics/SpriteArt.h"
#include "framework/Prelude.h"

namespace engine {
// These classes are only named, so a change to one of their headers does not recompile everything
// that includes the hub. Code that calls into a part has to include that part's header itself.
class Animator;
class BlurEffect;
class Button;
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

class HQV_EnemyManager;
class HsvUI;
class KVO_Particle;
class LQM_RainController;
class LQM_Shaker;
class UIDamageNumberEffect;
class UILifeGauge;
class UISpecialGauge;
struct HQV_List_JitsuParam;
struct HQV_List_LevelParam;
struct LMQ_List_AIChargeMovingParam;
struct LMQ_List_ArtsParam;
struct LMQ_List_BattleEventParam;
struct LMQ_List_CharaParam;
struct LMQ_List_JustActionParam;
struct LMQ_List_MainMenuParam;
struct LMQ_List_PitchingParam;
struct LMQ_List_PowerChargeParam;
struct LMQ_List_ScenarioParam;
struct LMQ_List_SkillParam;
struct LMQ_List_SpecialParam;
struct LMQ_List_StageParam;
struct LMQ_List_ZoneParam;

namespace LQM {

class BattleEventManager;
class CameraPostEffect;
class CameraRadialBlur;
class CharaManager;
class LQM_TimeManager;
class ScenarioManager;
namespace Object::Character {
class Chara;
}
namespace UI {
class UIBalloon;
class UICharaSelectMenu;
class UIMainMenu;
}  // namespace UI

/// The hub of the battle: it builds the flow, the characters and the dialogue, and everything reaches them through it.
/// Its methods are split by topic over the `OmbristSystem*.cpp` files.
class OmbristSystem : public Component {
public:
    using Chara = LQM::Object::Character::Chara;
    // The caller owns the list but not the rows, which belong to the tables. Do not keep the
    // pointers beyond the scene.
    template <class Row>
    using Rows = std::vector<const Row*>;

    // Has the same enumerators in the same order as LQM_TimeManager::ControlType but is a type of
    // its own, so passing one for the other needs a cast. Keep the two in step, or such a cast
    // would change the meaning.
    enum class ControlType { Normal, PauseMenu, SpecialArts, FastFoward, Zone };

    // The places of one character. CreatePlayer hands them to CreateChara in the order start,
    // home, escape.
    struct CharaSpawnTargetParamNode {
        static void Describe(Fields<CharaSpawnTargetParamNode>& a_fields);
        Ref<Node> m_startPosition;
        Ref<Node> m_homePosition;
        Ref<Node> m_escapePosition;
    };
    struct CharaSpawnTargetParam {
        static void Describe(Fields<CharaSpawnTargetParam>& a_fields);
        std::vector<CharaSpawnTargetParamNode> m_nodes;
    };
    // The outermost of three nested levels. The player's places are found at set 0, player 0, node
    // 0, so each of these lists needs at least one entry.
    struct CharaSpawnPlayersParam {
        static void Describe(Fields<CharaSpawnPlayersParam>& a_fields);
        std::vector<CharaSpawnTargetParam> m_players;
    };
    struct Weather {
        static void Describe(Fields<Weather>& a_fields);
        Color m_defaultColor;
        Ref<Sprite> m_cloudImage;
    };

    static constexpr int BalloonCount = 6;
    static constexpr int BalloonDisplayCount = 4;
    /// A speed at which a filter fades within one frame.
    static constexpr float kAtOnce = 10000;
    /// How fast the clouds drift while it rains.
    static constexpr float kRainCloudSpeed = 0.25f;

    static void Describe(Fields<OmbristSystem>& a_fields);

    // The constructor and the destructor are defined in the .cpp file, because the unique_ptr
    // members point to classes that are only declared here, and deleting an object needs its
    // complete class.
    OmbristSystem();
    ~OmbristSystem() override;

    // The battle's parts. All are null outside a battle scene.

    static OmbristSystem* Instance();
    static LQM::State::GameState* State();
    // The return type is written with LQM:: because inside this class the bare name means the
    // accessor.
    static LQM::CharaManager* CharaManager();
    static LQM::ScenarioManager* ScenarioManager();
    static LQM::BattleEventManager* BattleEventManager();
    // This animator also steers the flow: GameState can leave a row once the current animation's
    // normalized time reaches 1. A trigger set from elsewhere can therefore bring on or delay a
    // change of state.
    static engine::Animator* UIAnimator();
    // GameState::ChangeState tests this for null, so a battle scene may go without a blur.
    static BlurEffect* Blur();
    static LQM::CameraRadialBlur* CameraRadialBlur();

    // Unlike the accessors above, this one and those below need an instance, so test Instance()
    // first where a battle may be missing.
    LQM_TimeManager* TimeManager() const;
    HQV_EnemyManager* EnemyManager() const;
    const std::vector<std::string>& CharaPrefabName() const { return m_charaPrefabName; }
    const std::vector<CharaSpawnPlayersParam>& CharaSpawnTarget() const { return m_charaSpawnTargetParam; }
    Node* CenterTransform() const { return m_centerTransform; }
    UI::UICharaSelectMenu* CharaSelectMenu() const;
    UI::UIMainMenu* MainMenu() const;
    UISpecialGauge* SpecialGauge() const;
    HsvUI* SpecialBackHsvUI() const;

    // Choices, which outlive the scene.

    static const LMQ_List_StageParam* StageParam();
    // May be null. GameState::HudEndTarget then finds no target among the names for the single
    // modes.
    static const LMQ_List_MainMenuParam* MainMenuParam();
    /// These three are the stage's; without one they are Story, 0 and -1.
    static LMQ_List_GameModeDefine GameMode();
    static int ScenarioId();
    static int BattleEventId();
    // Refers to the stored string, so take a copy if the value must survive a SetStageBGM.
    static const std::string& StageBGM() { return *s_stageBGM; }
    static void SetStageBGM(std::string a_cue) { s_stageBGM = std::move(a_cue); }
    static int SelectedCharaId() { return *s_selectedCharaId; }
    static void SetSelectedCharaId(int a_id) { s_selectedCharaId = a_id; }
    static int SelectedDifficulty() { return *s_selectedDifficulty; }
    static void SetSelectedDifficulty(int a_difficulty) { s_selectedDifficulty = a_difficulty; }
    static bool IsSpecial() { return *s_isSpecial; }
    static void SetIsSpecial(bool a_isSpecial) { s_isSpecial = a_isSpecial; }

    // Entering and leaving.

    static void Init();
    // This and the next two differ only in the flow state they enter: Title, Ready and
    // StageSelectIn. Each needs a built hub, since Enter uses the flow and both dialogue managers
    // without testing them.
    static void StartState();
    static void ContinueState();
    static void ModeSelect();
    /// Moves on to the following stage; false when the current one has none.
    bool NextStage();
    /// Takes the battle's filter, rain, caption, marker and banner off the root, which outlives the scene.
    static void ClearSharedDisplays();

    // The score and the ends of a game. An end does nothing unless a game is running.

    static int Score();
    static void AddScore(int a_add);
    static Chara* WinnerChara();
    // Can be null, and GameState tests it before reading the loser's state or side.
    static Chara* LoserChara();
    static void FinishBattle(Chara* a_loseChara);
    static void StageClear();
    static void GameSet();
    static void Retry();
    void OnResultPopup();
    Task CoResultPopup();
    void OnButtonContinue();
    void OnButtonGameEnd();
    /// Returns to a flow state without a reload.
    Task CoEndGame(std::string a_nextState);

    // Weather, filters and the HUD.

    void SetWeather(int a_index, Vec3 a_param);
    static void SetWeatherFine(Vec2 a_uv);
    static void SetWeatherRain(float a_cloudSpeed, float a_rainStrength);
    void SetDisplayWeatherBack(bool a_enabled);
    // The speed is a rate, not a duration, so a larger value fades faster; kAtOnce makes the
    // change within a frame.
    void SetEnableSepiaFilter(bool a_enabled, float a_speed);
    void SetEnableMonoFilter(bool a_enabled, float a_speed);
    void Shaker(float a_force, float a_time);
    // GameState calls this with true on entering a row that has m_isEnableUIButton set, which is
    // how input that AdvanceFlow turned off comes back.
    void SetEnableButtonAll(bool a_enabled);
    // GameState sets this and the life gauge from the row at each entry, so a value set by other
    // code lasts only until the next state comes in.
    void SetHUD(bool a_enabled);
    void SetLifeGauge(bool a_enabled);
    void SetupDamageNumberEffect();
    void PlayDamageNumberEffect(int a_damage, Vec3 a_position);
    // The arguments are taken by value, since the task can go on running after the caller's own
    // variables are gone.
    Task CoFadeOut(float a_time, Color a_color);
    Task CoFadeIn(float a_time, Color a_color);

    // Fast-forward.

    void OnHardDropButton();
    // Called on each successful change of state, whether or not fast-forward is on, so it has to
    // cope with having nothing to end.
    void EndHardDrop();
    void SetEnableHardDrop(bool a_enabled);
    void SetEnableHardDropStopIcon(bool a_enabled);

    // Balloons.

    static void SendBalloonText(Chara* a_chara, const std::string& a_text, int a_balloonType, float a_messageSpeed,
                                UI::BalloonColorType a_colorType);
    void InitBalloon();
    const std::string& LastSerif() const { return m_lastSerif; }
    /// The oldest one on screen.
    UI::UIBalloon* FirstBalloon() const;
    void OnButtonEnableBackLog();
    void OnButtonDisableBackLog();

    // Menus and buttons.

    void OnButtonMainMenu(int a_id);
    void SetMainMenuId(int a_mainMenuId) { m_mainMenuId = a_mainMenuId; }
    /// Follows the flow's next state, with input off until a state turns it on; without one, input stays on.
    void AdvanceFlow();
    void OnButtonNext();
    void OnButtonBack();
    void OnButtonNextStage();
    // A press in the stage list starts without a fade; other callers of StartStage choose for
    // themselves.
    void OnButtonStartStage(int a_id) { StartStage(a_id, false); }
    void StartStage(int a_id, bool a_isFade);
    void ContinueStage(bool a_isFade);
    Task CoStartGame(LQM::State::GameState::State a_nextState, bool a_isFade);
    void OnButtonPause();
    void OnOpenSettingPopup();
    void OnOpenOtherPopup();
    // Only raises a flag. GameState reads it through IsClickDisplay during its update, and
    // OnUpdate lowers it straight afterwards, so several clicks between two updates count as one.
    void OnClickDisplay() { m_isClickDisplay = true; }
    void LateUpdateClickDisplay() { m_isClickDisplay = false; }
    bool IsClickDisplay() const { return m_isClickDisplay; }
    static void SetEnableSpecialAttackObjects(bool a_enabled);
    // Called again whenever GameState applies unlocks, so it has to work on a list that has been
    // filled before. The same holds for UpdateMainMenu.
    void SetupStageSelect();
    void DestroyItemList();
    void InitStageSelectScrollViewPosition();
    void UpdateMainMenu();
    std::string GetStageSubtitle(int a_stageId) const;

    // The design tables. A lookup that finds nothing gives null or an empty list.

    Rows<LMQ_List_CharaParam> GetCharaDefaultParam() const;
    const LMQ_List_CharaParam* GetCharaParam(int a_id, std::string_view a_styleName) const;
    const LMQ_List_ArtsParam* GetArtsParam(int a_id) const;
    const LMQ_List_SpecialParam* GetSpecialParam(int a_id) const;
    const LMQ_List_PitchingParam* GetPitchingParam(int a_id) const;
    Rows<LMQ_List_ScenarioParam> GetScenarioList(int a_id) const;
    Rows<LMQ_List_BattleEventParam> GetBattleEventList(int a_id) const;
    Rows<LMQ_List_PowerChargeParam> GetPowerChargeParam(int a_level) const;
    const LMQ_List_SkillParam* GetSkillParam(std::string_view a_name) const;
    Rows<LMQ_List_AIChargeMovingParam> GetAIChargeMovingParam(std::string_view a_name) const;
    const LMQ_List_JustActionParam* GetJustActionParam(int a_index) const;
    const LMQ_List_ZoneParam* GetZoneParam(int a_level) const;
    const HQV_List_JitsuParam* GetJitsuParam(int a_id) const;
    // This and the next four give a whole table by reference: cheap to walk, but not to be kept
    // once the hub is gone.
    const std::vector<LMQ_List_StageParam>& GetStageParam() const;
    const std::vector<LMQ_List_MainMenuParam>& GetMainMenuParam() const;
    const std::vector<HQV_List_LevelParam>& GetLevelParamList() const;
    const std::vector<LMQ_List_ArtsParam>& ArtsDataList() const;
    const std::vector<LMQ_List_SpecialParam>& SpecialDataList() const;
    /// The skills of a character and of its arts, the highest of each type.
    Rows<LMQ_List_SkillParam> GetSkillList(int a_charaId, std::string_view a_styleName) const;
    int GetLevel() const;
    float GetFlyingBallTime(float a_control, bool a_isMiss) const;
    float GetFlyingBallGravity() const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnCheck() override;

private:
    using BalloonPool = std::vector<Ref<UI::UIBalloon>>;

    static void DescribeScreens(Fields<OmbristSystem>& a_fields);
    static void DescribeStagecraft(Fields<OmbristSystem>& a_fields);
    static void DescribeTables(Fields<OmbristSystem>& a_fields);
    static void DescribeButtons(Fields<OmbristSystem>& a_fields);
    // Reads the scenario and event ids at the moment of the call, so choosing a stage afterwards
    // does not change what was started.
    static void Enter(LQM::State::GameState::State a_state);
    static bool IsGameRunning();

    void Build();
    void CreatePlayer();
    void SetupTime();
    void SetupDatabase();
    // Build runs this once for each side, because left and right balloons come from different
    // prefabs and so cannot share a pool.
    BalloonPool MakeBalloonPool(const Template& a_prefab);
    void UpdateSpecialBack();
    // Takes a reference, so a stage must exist. StageParam() can give null and has to be tested
    // before the call.
    void RecordBestScore(const LMQ_List_StageParam& a_stage);
    void RecordStageWin(const LMQ_List_StageParam& a_stage);
    void RetreatFlow();
    void SwitchSpecialAttackObjects(bool a_enabled);
    void SetStage(const LMQ_List_StageParam* a_stage);
    bool IsPauseOpen() const;
    const LMQ_List_StageParam* FindStage(int a_id) const;
    std::vector<int> EquippedArtsIds(const LMQ_List_CharaParam& a_chara, bool a_isArmed) const;

    static RunStatic<Ref<OmbristSystem>> s_instance;
    static RunStatic<Ref<Chara>> s_winnerChara;
    static RunStatic<Ref<Chara>> s_loserChara;
    /// Copies, since the tables go with the scene.
    static RunStatic<std::shared_ptr<const LMQ_List_StageParam>> s_stageParam;
    static RunStatic<std::shared_ptr<const LMQ_List_MainMenuParam>> s_mainMenuParam;
    // This and the next three hold plain types and can be defined in place. The five above involve
    // classes that are only declared in this header, and are defined in OmbristSystem.cpp.
    static inline RunStatic<std::string> s_stageBGM;
    static inline RunStatic<int> s_selectedCharaId;
    static inline RunStatic<int> s_selectedDifficulty;
    static inline RunStatic<bool> s_isSpecial;

    Ref<engine::Animator> m_systemAnimator;
    Ref<Label> m_scoreText;
    Ref<Label> m_resultScoreText;
    Ref<Label> m_resultHiScoreText;
    Ref<Label> m_resultMissCountText;
    Ref<Label> m_resultHiMissRecordText;
    Ref<Label> m_subtitleText;
    Ref<Node> m_nextStoryButton;
    // The graph that Build hands to the flow. Setup numbers the states in list order and the
    // machine starts at index 0, so moving another state to the top changes where it starts.
    Asset<LQM::State::GameStateData> m_gameStateData;
    Ref<engine::Animator> m_uiAnimator;
    Ref<BlurEffect> m_blur;
    Ref<LQM::CameraRadialBlur> m_cameraRadialBlur;
    std::vector<std::string> m_charaPrefabName;
    std::vector<Template> m_ballPrefab;
    std::vector<CharaSpawnPlayersParam> m_charaSpawnTargetParam;
    Ref<Node> m_ballSpawnTarget;
    Ref<Node> m_leftTargetTransform;
    Ref<Node> m_centerTransform;
    Ref<Node> m_rightTargetTransform;
    Ref<Node> m_serifCanvasContent;
    std::vector<Ref<Node>> m_specialAttackActivate;
    std::vector<Ref<Node>> m_specialAttackDeactivate;
    std::vector<Ref<Node>> m_gameModeActivateObjects;
    Ref<UI::UICharaSelectMenu> m_charaSelect;
    Ref<UI::UIMainMenu> m_uiMainMenu;
    // Null until Build has run, and null for good in a hub that found another one in charge.
    // OnUpdate tests it for that reason.
    std::unique_ptr<LQM::State::GameState> m_state;

    Template m_balloonLeftPrefab;
    Template m_balloonRightPrefab;
    Ref<Node> m_balloonRectTransform;
    BalloonPool m_uiBalloonLeftPool;
    BalloonPool m_uiBalloonRightPool;
    std::deque<Ref<UI::UIBalloon>> m_uiBalloonActiveQueue;
    std::string m_lastSerif;
    Vec2 m_defaultBalloonContentSizeDelta{0, -779};
    std::size_t m_currentBalloonLeftIndex = 0;
    std::size_t m_currentBalloonRightIndex = 0;

    Ref<UISpecialGauge> m_specialGauge;
    // Set up with the player in CreatePlayer, which can happen only after the character has been
    // made.
    Ref<UILifeGauge> m_lifeGauge1P;
    Ref<UILifeGauge> m_lifeGauge2P;
    // Owned, like the two managers below. Members are destroyed in reverse order, so the event
    // manager goes first, then the scenario manager, then the characters, and the flow in m_state
    // after them. Moving these declarations would change that order.
    std::unique_ptr<LQM::CharaManager> m_charaManager;
    std::unique_ptr<LQM::ScenarioManager> m_scenarioManager;
    std::unique_ptr<LQM::BattleEventManager> m_battleEventManager;
    Ref<LQM_TimeManager> m_timeManager;
    Ref<HQV_EnemyManager> m_enemyManager;
    int m_score = 0;
    int m_missCount = 0;
    bool m_isClickDisplay = false;

    Ref<engine::Animator> m_weatherAnimator;
    Ref<Sprite> m_uiSpecialBack;
    std::vector<Weather> m_weatherBackList;
    Color m_uiSpecialBackColor;
    float m_uiSpecialBackChangeSpeed = 0;
    Ref<HsvUI> m_specialBackHsvUI;
    Ref<LQM_RainController> m_rainCtrl;
    int m_weatherIndex = 0;
    // Being optional, it can tell a list that has not been set up from one that was set up and is
    // empty. Test it before reading the map.
    std::optional<std::map<const KVO_Particle*, Ref<UIDamageNumberEffect>>> m_damageNumberEffectList;

    Asset<Table<LMQ_List_CharaParam>> m_charaData;
    Asset<Table<LMQ_List_StageParam>> m_stageData;
    Asset<Table<LMQ_List_ScenarioParam>> m_scenarioData;
    Asset<Table<LMQ_List_MainMenuParam>> m_mainMenuData;
    Asset<Table<LMQ_List_ArtsParam>> m_artsData;
    Asset<Table<LMQ_List_SpecialParam>> m_specialData;
    Asset<Table<LMQ_List_BattleEventParam>> m_battleEventData;
    Asset<Table<LMQ_List_PitchingParam>> m_pitchingData;
    Asset<Table<LMQ_List_PowerChargeParam>> m_powerChargeData;
    Asset<Table<LMQ_List_SkillParam>> m_skillData;
    Asset<Table<LMQ_List_AIChargeMovingParam>> m_aiChargeMovingData;
    Asset<Table<LMQ_List_JustActionParam>> m_justActionData;
    Asset<Table<LMQ_List_ZoneParam>> m_zoneData;
    Asset<Table<HQV_List_JitsuParam>> m_jitsuData;
    Asset<Table<HQV_List_LevelParam>> m_levelData;
    // Maps to rows by pointer and does not own them, so an entry is valid only as long as the
    // table it points into.
    std::map<int, const HQV_List_JitsuParam*> m_jitsuDictionary;

    Ref<Sprite> m_uiFadeImage;
    Ref<Button> m_hardDropButton;
    Ref<Sprite> m_hardDropImage;
    SpriteArt m_hardDropNormalIcon;
    SpriteArt m_hardDropStopIcon;
    float m_hardDropTimeScale = 4;
    Ref<engine::Animator> m_screenNoiseAnimator;
    std::vector<Ref<Node>> m_hardDropEnableObject;
    bool m_isEnableHardDrop = false;
    Ref<CameraPostEffect> m_sepiaEffect;
    Ref<CameraPostEffect> m_monoEffect;
    Ref<LQM_Shaker> m_shaker;

    Template m_uiStageSelectNodePrefab;
    Ref<Node> m_uiStageSelectGrid;
    Ref<Label> m_uiStageSelectTitleText;
    Ref<ScrollView> m_uiStageSelectScrollRect;
    std::vector<Ref<Node>> m_itemList;
    Ref<Node> m_uiStageSelectScrollRectTarget;
    int m_mainMenuId = 0;
};

}  // namespace LQM
