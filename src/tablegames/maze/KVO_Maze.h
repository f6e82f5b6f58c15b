/*
 * Holds the state of the maze scene and the steps that build and play it. OnStart and OnPostSetup
 * fill in the stage row, the board, the rooms, the hero and the monster pool, and CoMain and
 * OnUpdate then run the game on them. Callbacks from the hero, the monsters and the keys change
 * the flags and counters that OnUpdate and the tutorial read.
 */
#pragma once

#include <vector>

#include "tablegames/common/TableGame.h"
#include "tablegames/maze/KVO_Maze_BoardBase.h"
#include "tablegames/maze/KVO_Maze_Trout.h"
#include "tablegames/maze/MazeRows.h"

class KVO_Maze_CharaBase;
class KVO_Maze_Enemy;
class KVO_Maze_Hero;
class KVO_Maze_Life;
class KVO_UIKey;

/// The maze scene: the player walks a hero past monsters and traps to every key, and then to the door.
class KVO_Maze : public TableGame {
public:
    using Cells = std::vector<Ref<KVO_Maze_Trout>>;

    /// What a step of a tutorial waits for.
    enum class TUTORIAL_COMMAND { HERO_MOVE, TIME_WAIT, BATTLE_START, BATTLE_END, PICKUP_POTION };

    struct TutorialCommand {
        static void Describe(Fields<TutorialCommand>& a_fields);

        TUTORIAL_COMMAND m_command = TUTORIAL_COMMAND::HERO_MOVE;
        int m_commandParam = 0;  ///< How many times, or how many milliseconds.
        int m_scenarioGroupId = 0;
        // Shown while this step runs, and hidden when it ends or when the game ends during it.
        std::vector<Ref<Node>> m_activeObjectList;
    };

    struct TutorialList {
        static void Describe(Fields<TutorialList>& a_fields);

        std::vector<TutorialCommand> m_commandList;
    };

    struct PowerShieldData {
        static void Describe(Fields<PowerShieldData>& a_fields);

        Ref<Node> m_shieldObject;
    };

    static void Describe(Fields<KVO_Maze>& a_fields);

    void OnCheck() override;
    void OnStart() override;
    Task OnPostSetup() override;
    void OnUpdate() override;

    // False until the goal has been shown and again once the game is over, so OnUpdate does
    // nothing before or after play.
    bool IsPlaying() const { return m_isReady && !IsGameOver(); }
    // Turns false when the last step is done, because CoTutorial clears the pointer. From then on
    // Remark speaks.
    bool IsTutorial() const { return m_tutorialData != nullptr; }
    KVO_Maze_Hero* Hero() const;
    const Cells& TroutList() const { return m_troutList; }
    const std::vector<Ref<KVO_Maze_Enemy>>& EnemyList() const { return m_enemyList; }
    KVO_Maze_BoardBase& Board() { return m_board; }

private:
    using ITEM_TYPE = KVO_Maze_Trout::ITEM_TYPE;

    // Building the maze.
    void CreateHero();
    void ConnectKeys();
    void SetupCell(int a_index);
    int WallsShownBy(Vec2i a_room) const;
    void PlaceItemsAndHero(Cells& a_free);
    void CreateEnemyPool();
    KVO_Maze_Trout* TakeCell(Cells& a_cells);
    Cells SetupItem(ITEM_TYPE a_type, int a_count, Cells& a_cells);
    void SetupCharaPosition(KVO_Maze_CharaBase& a_chara, Cells& a_cells);
    static void SetCharaPosition(KVO_Maze_CharaBase& a_chara, const Cells& a_cells);

    // Playing it.
    Task CoMain();
    void SetCharactersReady(bool a_isReady);
    void SetPaused(bool a_isPaused);
    void MoveHero();
    void ShowShields();
    void UpdateSpawning();
    KVO_Maze_Enemy* SpawnEnemy(bool a_isEnableSpawnEffect);
    void RefleshNextEnemySpawnCount();
    void UpdateNeedles();
    void ChangeNeedleTrap(bool a_enabled);
    void PickupKey();
    void PickupPotion();

    void OnKeyUp(bool a_isOver) { m_isPressKeyUp = a_isOver; }
    void OnKeyDown(bool a_isOver) { m_isPressKeyDown = a_isOver; }
    void OnKeyLeft(bool a_isOver) { m_isPressKeyLeft = a_isOver; }
    void OnKeyRight(bool a_isOver) { m_isPressKeyRight = a_isOver; }
    void OnMapChipDragOver(int /*a_id*/) {}
    void OnHeroMoveEnd(KVO_Maze_Trout& a_cell);
    void OnHeroBattleStart(KVO_Maze_Enemy& a_monster);
    void OnHeroBattleEnd();
    void OnHeroDying() { Say(m_scenario_Dead); }
    void OnEnemyDead() { RefleshNextEnemySpawnCount(); }

    // The tutorial.
    Task CoTutorial();
    void CountForTutorial(TUTORIAL_COMMAND a_event);
    /// Says the line unless a tutorial has the word.
    void Remark(int a_scenarioGroup) const;

    Template m_troutPrefab;
    Template m_heroPrefab;
    Template m_enemyPrefab;
    /// The parent of the rooms and the characters. It opens once the maze is built.
    Ref<Animator> m_field;
    Vec2 m_mapChipCenterOffset{344, 400};
    float m_mapChipSize = 60;
    Asset<KVO_List_MazeParamData> m_paramData;
    Asset<KVO_List_MazeMonsterParamData> m_enemyParamData;
    Ref<Node> m_shieldObjectRoot;
    // Its length is also the number passed to EquipPowerShield, so adding an object here changes
    // more than the display.
    std::vector<PowerShieldData> m_shieldObjectList;
    Ref<KVO_Maze_Life> m_playerLife;
    Ref<KVO_Maze_Life> m_enemyLife;
    std::vector<TutorialList> m_toturialList;
    Ref<KVO_UIKey> m_uiKeyUp;
    Ref<KVO_UIKey> m_uiKeyDown;
    Ref<KVO_UIKey> m_uiKeyLeft;
    Ref<KVO_UIKey> m_uiKeyRight;
    int m_scenario_GameStart = 50900;
    int m_scenario_Pickup_Key = 51000;
    int m_scenario_Pickup_CloseDoor = 51010;
    int m_scenario_Open_Door = 51020;
    int m_scenario_Battle_Start = 51030;
    int m_scenario_Battle_End = 51040;
    int m_scenario_Dead = 51050;
    int m_scenario_Pickup_Potion = 51060;

    KVO_List_MazeParam m_param;
    KVO_Maze_BoardBase m_board;
    // Row by row from the top left: room (x, y) is at y * width + x.
    Cells m_troutList;
    Ref<KVO_Maze_Hero> m_hero;
    // A pool of m_enemyMaxCount monsters, in which an inactive node marks a spare one.
    std::vector<Ref<KVO_Maze_Enemy>> m_enemyList;
    bool m_isReady = false;
    bool m_isPaused = false;
    // Has to be set before Gameover is called, because CoMain passes it to CoFinish once the game
    // is over.
    bool m_isSuccess = false;
    int m_keyCount = 0;
    bool m_isGetPowerShield = false;
    // The sum of m_enemyRate. SpawnEnemy draws a lot from 0 to one below it.
    int m_enemySpawnTotalRate = 0;
    // False while the whole pool is in the maze, which stops the spawn timer.
    bool m_isNextEnemySpawnCount = false;
    float m_nextEnemySpawnTimeCount = 0;
    Cells m_needleTrapList;
    bool m_isNeedleTrap = false;
    // Time since the needles last changed. m_isNeedleTrap decides which of the stage's two limits
    // it is held against.
    float m_needleTrapTime = 0;
    bool m_isPressKeyUp = false;
    bool m_isPressKeyDown = false;
    bool m_isPressKeyLeft = false;
    bool m_isPressKeyRight = false;
    TaskHandle m_tutorial;
    // Points into m_toturialList. Null in a stage without a tutorial, and after the last step.
    const TutorialList* m_tutorialData = nullptr;
    const TutorialCommand* m_currentTutorialCommand = nullptr;
    // Matching events counted since the current step began.
    int m_currentTutorialParam = 0;
};
