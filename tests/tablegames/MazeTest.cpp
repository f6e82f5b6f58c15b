#include "drive/bots/MazeBot.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "support/CardGameTest.h"
#include "tablegames/maze/KVO_Maze.h"
#include "tablegames/maze/KVO_Maze_Enemy.h"
#include "tablegames/maze/KVO_Maze_EnemyProjectile.h"
#include "tablegames/maze/KVO_Maze_Hero.h"

using namespace testing;

namespace {

using Item = KVO_Maze_Trout::ITEM_TYPE;
using Direct = KVO_Maze_CharaBase::Direct;
using HeroState = KVO_Maze_Hero::State;
using Monster = KVO_List_MazeMonsterParam;
using Shot = KVO_Define_MazeProjType;
using Move = KVO_Define_MazeMoveType;

class MazeTest : public CardGameTest<KVO_Maze> {
protected:
    /// Tells whether the hero came through.
    bool PlayOut(const std::string& a_scene, MazeBot::Style a_style) {
        const KVO_Maze& game = Begin(a_scene);
        MazeBot bot(game, a_style);
        PlayUntil(bot, [&] { return game.IsGameOver(); });
        return !game.Hero()->IsDead();
    }
};

TEST_F(MazeTest, AWinOnEachDifficultyIsSavedAndLeadsHome) {
    int stage = 0;
    for (const char* scene : {"Maze", "MazeNormal", "MazeHard"}) {
        // The bot dodges nothing, so it may need another maze.
        for (int tries = 1; !PlayOut(scene, MazeBot::Style::Careful); ++tries) ASSERT_LT(tries, 6) << scene;
        m_game.TapWhenReady("NextSlot/Next");
        m_game.WaitScene("Home");
        EXPECT_NE(Saved("PRM_FLAG_MAZE_CLEAR_" + std::to_string(stage++)), 0);
    }
}

TEST_F(MazeTest, ALossOffersAFreshGame) {
    EXPECT_FALSE(PlayOut("Maze", MazeBot::Style::Reckless));
    m_game.TapWhenReady("RestartSlot");
    m_game.TapWhenReady("Yes");
    EXPECT_EQ(Find<KVO_Maze>().Hero()->Life(), 4000);
    EXPECT_EQ(Value("PRM_FLAG_MAZE_CLEAR_0"), 0);
}

TEST_F(MazeTest, EverySeededGameEndsAndMostAreWon) {
    constexpr int kGames = 24;
    int wins = 0;
    for (int seed = 0; seed < kGames; ++seed) {
        Random::Seed(seed);
        wins += PlayOut(std::array{"Maze", "MazeNormal", "MazeHard"}[seed % 3], MazeBot::Style::Careful);
    }
    EXPECT_GE(wins, kGames * 3 / 4);
}

TEST_F(MazeTest, TheTutorialTeachesEachLessonOnTheWayToTheDoor) {
    const KVO_Maze& game = Begin("MazeTutorial");
    EXPECT_EQ(game.Hero()->BaseTrout()->Room(), Vec2i(3, 0));
    MazeBot bot(game, MazeBot::Style::Careful);
    for (const char* lesson : {"This is Pip", "That jelly", "Tap, tap, tap!", "red potion", "get the key"}) {
        PlayUntil(bot, [&] { return m_game.Shows(lesson) || game.IsGameOver(); });
        EXPECT_FALSE(game.IsGameOver()) << lesson;
        m_game.Wait(0.4);
    }
    PlayUntil(bot, [] { return Value("PRM_FLAG_MAZE_CLEAR_3") != 0; });
}

TEST_F(MazeTest, SheHasALineForEveryOccasion) {
    for (const int group : {50900, 51000, 51010, 51020, 51030, 51040, 51050, 51060}) {
        EXPECT_THAT(KVO_System::Parameter()->GetScenarioGroup(group), Not(IsEmpty())) << group;
    }
}

/// One empty row of nine rooms, with the hero in the first and two monsters in the pool.
class MazeCorridorTest : public MazeTest {
protected:
    void Start(const std::string& a_moreFields = "m_enemySpawnTime: 1000") {
        WriteAsset("tables/tablegames/Maze.yaml",
                   "list: [{m_life: 3000, m_width: 9, m_height: 1, m_keyNum: 2, m_enemyType: [0], m_enemyRate: [1], "
                   "m_enemyMaxCount: 2, " +
                       a_moreFields + "}]");
        m_maze = &Begin("Maze");
        m_hero = m_maze->Hero();
        for (const auto& cell : m_maze->TroutList()) {
            if (cell->GetItem() == Item::NEEDLE_DISABLE) m_needles = cell;
            cell->SetItem(Item::NONE);
        }
        m_hero->SetPositionTrout(Cell(0));
        m_game.WaitUntil([this] { return m_maze->IsPlaying() && m_game.CanTap("KeyRight"); }, "the start");
    }

    KVO_Maze_Trout* Cell(int a_x) const { return m_maze->TroutList()[a_x]; }
    int HeroX() const { return m_hero->BaseTrout()->MapChipX(); }

    KVO_Maze_Enemy& Put(Monster a_kind, int a_x, Direct a_facing = Direct::Left, int a_slot = 0) {
        KVO_Maze_Enemy& monster = *m_maze->EnemyList()[a_slot];
        a_kind.m_spriteNamePrefix = "UI_MZ_JELLY_";
        monster.SetEnemyParam(a_kind);
        monster.GetNode()->SetActive(true);
        monster.StartStateIdle();
        monster.SetReady(true);
        monster.SetPositionTrout(Cell(a_x));
        monster.SetDirect(a_facing);
        return monster;
    }

    static Monster Shooter(Shot a_type) {
        return {.m_life = 1000,
                .m_projType = a_type,
                .m_projShootCondition = KVO_Define_MazeProjShootCondition::SIGHT,
                .m_projSpeed = 3,
                .m_projAfterTime = 1000};
    }

    void Step(const char* a_key = "KeyRight") {
        m_game.Tap(a_key);
        m_game.Wait(0.3);
    }
    void WaitFor(HeroState a_state, double a_seconds = 10) {
        m_game.WaitUntil([&] { return m_hero->GetState() == a_state; }, "the hero's state", a_seconds);
    }

    const Monster m_sturdy{.m_life = 3000, .m_attack = 480, .m_damage = 600, .m_burstDamage = 3000};
    KVO_Maze* m_maze = nullptr;
    KVO_Maze_Hero* m_hero = nullptr;
    KVO_Maze_Trout* m_needles = nullptr;
};

TEST_F(MazeCorridorTest, TheLastKeyOpensTheTrueDoorAndNothingHarmsTheWinner) {
    Start();
    int x = 0;
    for (const Item item : {Item::KEY, Item::DOOR_CLOSE, Item::DOOR_DUMMY, Item::KEY}) Cell(++x)->SetItem(item);
    for (const char* key : {"KeyLeft", "KeyUp", "KeyDown"}) Step(key);
    EXPECT_EQ(HeroX(), 0);

    m_game.Press(PixelOf(m_maze->GetNode()->FindNearest("KeyRight")));
    m_game.Wait(3);
    m_game.Release();
    EXPECT_EQ(HeroX(), 8);
    EXPECT_EQ(Cell(1)->GetItem(), Item::NONE);
    EXPECT_EQ(Cell(2)->GetItem(), Item::DOOR_OPEN);
    EXPECT_EQ(Cell(3)->GetItem(), Item::DOOR_DUMMY);

    Put({.m_life = 9000, .m_attack = 9000}, 1);
    while (HeroX() > 2) Step("KeyLeft");
    EXPECT_TRUE(m_maze->IsGameOver());
    m_maze->EnemyList()[0]->SetPositionTrout(Cell(2));
    m_game.Wait(2);
    EXPECT_EQ(m_hero->Life(), 3000);
}

TEST_F(MazeCorridorTest, TappingShortensAFightAndTheInterruptedStepGoesOn) {
    Start();
    Cell(2)->SetItem(Item::POTION);
    Put(m_sturdy, 1);
    Step();
    WaitFor(HeroState::IDLE);
    EXPECT_EQ(HeroX(), 1);
    EXPECT_NEAR(m_hero->Life(), 600, 20);
    Step();
    EXPECT_EQ(m_hero->Life(), 3000);

    Put(m_sturdy, 3);
    Step();
    while (m_hero->GetState() == HeroState::BATTLE) m_game.Tap(Vec2(375, 300));
    EXPECT_GT(m_hero->Life(), 2300);
}

TEST_F(MazeCorridorTest, ASurvivedHitKeepsTheFightAndAFatalOneEndsIt) {
    Start();
    KVO_Maze_Enemy& foe = Put({.m_life = 3000}, 0);
    WaitFor(HeroState::BATTLE);
    Put(Shooter(Shot::NORMAL), 4, Direct::Left, 1);
    m_game.Wait(1);
    EXPECT_EQ(m_hero->Life(), 2500);
    EXPECT_EQ(m_hero->GetState(), HeroState::BATTLE);

    m_hero->Damage(2400);
    Put(Shooter(Shot::NORMAL), 4, Direct::Left, 1);
    WaitFor(HeroState::DYING);
    EXPECT_NE(foe.GetState(), KVO_Maze_Enemy::State::BATTLE);
    EXPECT_FALSE(KVO_System::Sound()->IsPlayingSE("SE_MZ_BATTLE_LOOP"));

    // Neither the monster on top of him nor further hits hold the failure up.
    Put(Shooter(Shot::NORMAL), 4, Direct::Left, 1);
    m_game.Wait(1);
    m_hero->Prick();
    WaitFor(HeroState::DEAD, 0.6);
    EXPECT_EQ(m_hero->Life(), -400);
    m_game.WaitUntil([this] { return m_game.CanTap("RestartSlot"); }, "the failure");
}

TEST_F(MazeCorridorTest, AHitAtTheEndOfAStepDoesNotCostTheItem) {
    Start();
    Cell(1)->SetItem(Item::KEY);
    m_game.Tap("KeyRight");
    m_game.WaitUntil([this] { return HeroX() == 1; }, "the step");
    ASSERT_EQ(Cell(1)->GetItem(), Item::KEY);
    m_hero->Attacked(100);
    m_game.RunFrames(2);
    EXPECT_EQ(Cell(1)->GetItem(), Item::NONE);
}

TEST_F(MazeCorridorTest, ShieldsStopArrowsAndWearOutOnNeedles) {
    Start();
    int x = 0;
    for (const Item item :
         {Item::ARROW_SWITCH, Item::NEEDLE_ENABLE, Item::POWERSHIELD, Item::ARROW_SWITCH, Item::NEEDLE_ENABLE}) {
        Cell(++x)->SetItem(item);
    }
    for (const auto& [life, shields] : {std::pair{2500, 0}, {2499, 0}, {2499, 3}, {2499, 3}, {2499, 2}}) {
        Step();
        m_game.Wait(2);
        EXPECT_EQ(m_hero->Life(), life) << HeroX();
        EXPECT_EQ(m_hero->Shield(), shields) << HeroX();
    }
}

TEST_F(MazeCorridorTest, NeedlesRiseUnderTheHeroAndMonstersSpawnHarmlessly) {
    Start("m_needleTrapNum: 1, m_needleDisableTime: 1, m_needleEnableTime: 2, m_enemySpawnTime: 4");
    m_hero->SetPositionTrout(m_needles);
    m_game.Wait(2.5);
    EXPECT_EQ(m_needles->GetItem(), Item::NEEDLE_ENABLE);
    EXPECT_EQ(m_hero->Life(), 2999);
    m_game.Wait(1);
    EXPECT_EQ(m_needles->GetItem(), Item::NEEDLE_DISABLE);

    const KVO_Maze_Enemy& monster = *m_maze->EnemyList()[0];
    m_game.WaitUntil([&] { return monster.IsLive(); }, "a spawn", 1);
    m_hero->SetPositionTrout(monster.BaseTrout());
    m_game.Wait(2.8);
    EXPECT_EQ(m_hero->GetState(), HeroState::IDLE);
    WaitFor(HeroState::BATTLE, 0.4);
}

TEST_F(MazeCorridorTest, TheSwordBlowsMonstersAwayUntilItRunsOut) {
    Start();
    Cell(1)->SetItem(Item::POWERSWORD);
    const KVO_Maze_Enemy& first = Put({.m_life = 25000, .m_attack = 600}, 2);
    Step();
    Step();
    EXPECT_EQ(first.GetState(), KVO_Maze_Enemy::State::BLOWN);
    m_game.Wait(12);
    EXPECT_FALSE(first.IsLive());
    EXPECT_EQ(m_hero->Life(), 3000);
    Put(m_sturdy, 2);
    WaitFor(HeroState::BATTLE);
}

TEST_F(MazeCorridorTest, AMonsterChasesOnlyWhatItSeesAndForgetsWhereTheTrailEnds) {
    Start();
    const Monster chaser{.m_life = 1000, .m_sightMoveType = Move::CHASE, .m_sightMoveSpeed = 4};
    KVO_Maze_Enemy& monster = Put(chaser, 6, Direct::Right);
    m_hero->SetPositionTrout(Cell(2));
    m_game.Wait(1);
    EXPECT_EQ(monster.BaseTrout(), Cell(6));

    monster.SetDirect(Direct::Up);
    m_game.Wait(0.4);
    m_hero->SetPositionTrout(Cell(8));
    m_game.Wait(4);
    EXPECT_EQ(monster.BaseTrout(), Cell(2));
    EXPECT_EQ(monster.GetState(), KVO_Maze_Enemy::State::IDLE);
}

TEST_F(MazeCorridorTest, EachKindOfShotTreatsAWallInItsOwnWay) {
    Start();
    const std::tuple<Shot, bool, bool> cases[] = {{Shot::NORMAL, false, false},
                                                  {Shot::THROUGH, false, true},
                                                  {Shot::DESTROY, true, false},
                                                  {Shot::THROUGH_DESTROY, true, true}};
    int x = 1;
    for (const auto& [type, breaks, fliesOn] : cases) {
        Put({.m_life = 1000, .m_projType = type, .m_projSpeed = 1}, ++x, Direct::Up).Shoot();
        m_game.Wait(0.5);
        EXPECT_EQ(m_maze->Board().IsOpen({x, 0}, {0, -1}), breaks) << x;
        EXPECT_EQ(TheWorld().FindAll<KVO_Maze_EnemyProjectile>().size(), fliesOn ? 1U : 0U) << x;
    }
    m_hero->SetPositionTrout(Cell(4));
    Step("KeyUp");
    EXPECT_EQ(m_hero->BaseTrout(), Cell(4));
}

TEST_F(MazeCorridorTest, TheMenuHoldsAFightAndGivingUpLeavesNothingOfIt) {
    Start();
    Put(m_sturdy, 0);
    m_game.TapWhenReady("GameMenuSlot");
    m_game.Wait(10);
    EXPECT_EQ(m_hero->GetState(), HeroState::BATTLE);
    const int life = m_hero->Life();
    m_game.TapWhenReady("Resume");
    m_game.Wait(1);
    EXPECT_LT(m_hero->Life(), life);

    GiveUp();
    EXPECT_FALSE(KVO_System::Sound()->IsPlayingSE("SE_MZ_BATTLE_LOOP"));
    EXPECT_FALSE(m_game.Shows("A fight") || m_game.Shows("A monster"));
}

}  // namespace
