/*
 * Exercises the special abilities on court stages: tension, weapons, power charge, the just window
 * and the zone. Each test enters its stage with Play() and then grants the skill or tension
 * directly instead of earning it in play. Some skills are moved on by calling their update method
 * from the test, so how far they get depends on the number of those calls. The last test checks
 * who is registered on a stage.
 */
#include "FightTest.h"
#include "battle/system/Pauser.h"
#include "battle/tables/BallGameRows.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "framework/sound/KVO_SoundManager.h"

using SkillsTest = CourtTest;
using Skill = LMQ_List_SkillTypeDefine;

TEST_F(SkillsTest, FullTensionGlowsUntilItIsSpent) {
    Play(kArcade);
    // Tension stops at 100: neither the excess of 150 nor the further 10 is kept.
    Player().AddTension(150);
    Player().AddTension(10);
    m_game.RunFrames();
    const Material& body = *Player().GetNode()->GetBelow<Material>();
    EXPECT_EQ(Player().Tension(), 100);
    EXPECT_EQ(Playing("FX_Special_Charge"), 1);
    EXPECT_GT(body.GetFloat("_MaskOn"), 0);
    EXPECT_TRUE(System::CharaManager()->IsEnableSpecialSomeOne());

    System::CharaManager()->SetTensionAll(0);
    // The effect and the glow are checked after a frame has run, both when the tension fills and
    // when it is spent.
    m_game.RunFrames();
    EXPECT_EQ(Playing("FX_Special_Charge"), 0);
    EXPECT_EQ(body.GetFloat("_MaskOn"), 0);
}

TEST_F(SkillsTest, ArtsReplaceTheirClipsAndTheWeaponResizesTheirColliders) {
    WriteAsset("animators/server.yaml", R"(
params: {Weapon: false}
states:
  MOT_KVOS_Spike_W: {}
  Pose: {})");
    // The clip Pose is replaced twice, once for each value of the last flag. The two versions
    // differ in Rig.x, 1 or 2, which tells the test which one is playing.
    WriteAsset("templates/Server.yaml", R"(
use: Fighter
Chara: {m_spikeCollision: Spike, m_animationOverrideArray: [[Pose, {Rig.x: 1}, false], [Pose, {Rig.x: 2}, true]]}
override: {Model: {Animator: {animator: server}}}
children: [{name: Spike, AttackRecieve: {}}])");
    Play(kArcade);
    Chara& server = *Instantiate<Chara>(Template("Server"), Vec3(-5, kGround, -8));
    m_game.RunFrames();
    // Both setups are coroutines, so a few frames have to pass before their results can be read.
    server.StartTask(server.CoSetupUserData());
    server.StartTask(server.CoSetupCharaParam());
    m_game.RunFrames(5);
    EXPECT_EQ(server.GetSpecialInfo(1).m_artsParam->id, 7);
    const Node& rig = *server.GetNode()->FindNearest("Rig");
    EXPECT_GT(rig.LocalPosition().y, 0) << "the armed spike is the somersault";

    server.Animator()->Play("Pose");
    // Unarmed has to come first, because the weapon skill is not taken away again. SetupWeapon()
    // is called in each pass to apply what she has at that moment.
    for (const bool isArmed : {false, true}) {
        if (isArmed) server.SetSkill(Skill::FirstWeapon, 0);
        server.SetupWeapon();
        m_game.RunFrames();
        EXPECT_EQ(server.GetNode()->FindChild("Spike")->LocalScale().x, isArmed ? 1.5f : 1);
        EXPECT_EQ(rig.LocalPosition().x, isArmed ? 2 : 1);
    }
}

TEST_F(SkillsTest, PowerChargesByWalkingAndIsLostInAnAttack) {
    Play(kArcade);
    // Runs one frame and one charge update per step and returns the phase reached.
    const auto charge = [&](int a_frames) {
        for (int frame = 0; frame < a_frames; ++frame) {
            m_game.RunFrames();
            Player().UpdatePowerCharge();
        }
        return Player().PowerChargePhase();
    };
    Player().SetSkill(Skill::PowerCharge, 1);
    // Standing still charges nothing, even over 90 steps; the press that follows sends her
    // walking, and 60 steps then reach phase 1.
    EXPECT_EQ(charge(90), 0);
    m_game.Press(TouchFor({-7, kGround, -8}));
    EXPECT_EQ(charge(60), 1);
    Player().PowerChargeUp(5);
    EXPECT_EQ(charge(200), 2);

    Player().PlayJitsu(1);
    EXPECT_EQ(charge(1), 0);
    // The phase is gone after one update, but the effect gets a second to die away.
    m_game.Wait(1);
    EXPECT_EQ(Playing("FX_powerCharge"), 0);
}

TEST_F(SkillsTest, LiftingTheFingerOpensTheJustWindow) {
    Play(kArcade);
    Player().SetSkill(Skill::JustRecieveToss, 1);
    m_game.Press(TouchFor(Player().Position()));
    EXPECT_FALSE(Player().IsEnableJustRecieveToss());
    m_game.Release();
    EXPECT_TRUE(Player().IsEnableJustRecieveToss());
    // Ten updates close the window, though no frame runs between them.
    for (int frame = 0; frame < 10; ++frame) Player().UpdateJustRecieveToss();
    EXPECT_FALSE(Player().IsEnableJustRecieveToss());
}

TEST_F(SkillsTest, TheZoneFreezesTheOthersAndDrainsHerUntilItFinishesTheBattle) {
    Play(kArcade);
    Player().SetSkill(Skill::Zone, 1);
    // This leaves 10 life, less than the price of 20, so the zone must neither start nor take
    // anything.
    Player().AdditiveDamage(90, false);
    Player().StartZone();
    EXPECT_EQ(Player().Life(), 10) << "she cannot pay for it";

    // Now 30 is enough to pay, and 10 remains.
    Player().Cure(20);
    Player().StartZone();
    m_game.RunFrames();
    EXPECT_EQ(Player().Life(), 10);
    EXPECT_TRUE(Rival().Pauser()->IsPause());
    EXPECT_FALSE(Player().Pauser()->IsPause());

    // The condition updates the zone each time it is asked and then tests the flow state. The
    // comma operator discards the first result, so the wait itself drives the drain.
    m_game.WaitUntil([] { return Player().UpdateZone(), FlowState() == "Result"; }, "the result", 8);
    EXPECT_EQ(Player().Life(), 0);
    // The end of the battle must also undo the zone: the rival is released and its sound stops.
    EXPECT_FALSE(Rival().Pauser()->IsPause());
    EXPECT_FALSE(KVO_System::Sound()->IsPlayingSE("SE_ZONE"));
}

TEST_F(SkillsTest, TheRegistryHoldsTheStagesCharactersAndTheJudgeCannotBeHurt) {
    Play(kStory);
    // The three are the player, the rival with id 10 and the judge with id 1. An id that is not on
    // the stage gives null.
    EXPECT_EQ(System::CharaManager()->CharaArray().size(), 3U);
    EXPECT_EQ(System::CharaManager()->GetChara(3), nullptr);
    // The turn passes only between the two players; the judge is skipped.
    EXPECT_EQ(System::CharaManager()->ReturnNextChara(&Player()), &Rival());
    EXPECT_EQ(System::CharaManager()->ReturnNextChara(&Rival()), &Player());

    Chara& judge = *System::CharaManager()->GetChara(1);
    // The false flag lets damage kill, as it does with the player, yet the judge loses nothing.
    EXPECT_FALSE(judge.Damage(1000, false));
    EXPECT_EQ(judge.Life(), judge.LifeMax());
}
