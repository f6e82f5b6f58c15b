/*
 * Fights on a field without waves, where each test spawns the enemies it needs at an offset from
 * the player. The tests let game time run and then compare life, state and score, taking the
 * expected damage from the technique tables where a real stroke lands and from their own numbers
 * where they call the damage methods directly. They cover her combo, the cancelling of attacks,
 * the enemies' lunges, death, healing, damage volumes and forced faces.
 */
#include "FightTest.h"
#include "battle/objects/HQV_Item.h"
#include "battle/tables/HQV_List_JitsuParam.h"
#include "battle/tables/LMQ_List_CharaParam.h"

using CombatTest = FightTest;

TEST_F(CombatTest, TheComboLandsEachStrokeOnceAndADefeatScores) {
    Chara& snail = Spawn(5, {-6, 0, 0});
    std::vector<float> hits;
    float life = snail.Life();
    m_game.Press(TouchFor(snail.Position()));
    // The limit of 600 frames ends the loop if the snail is never beaten; the state check further
    // down then fails.
    for (int frame = 0; frame < 600 && snail.GetNode()->IsActive(); ++frame) {
        // The finger follows the snail, since each hit may push it away from where she was sent.
        m_game.Move(TouchFor(snail.Position()));
        if (snail.Life() == life) continue;
        // exchange() stores the new life and returns the old one, so a drop from 30 to 25 is
        // recorded as 5.
        hits.push_back(std::exchange(life, snail.Life()) - snail.Life());
        if (hits.size() == 1) {
            EXPECT_LT(snail.RigidBody()->Velocity().x, 0) << "pushed the way she faces";
        }
    }
    const std::vector<int>& combo = Player().Param()->baseAttackId;
    // More hits than strokes are needed to see the combo start over: with three strokes, hit 3 is
    // compared with entry 0 again.
    ASSERT_GT(hits.size(), combo.size());
    for (size_t stroke = 0; stroke < hits.size(); ++stroke) {
        EXPECT_EQ(hits[stroke], Battle().GetJitsuParam(combo[stroke % combo.size()])->strength) << stroke;
    }
    EXPECT_EQ(StateOf(snail), "Dead");
    EXPECT_EQ(System::Score(), 100);
    EXPECT_EQ(Player().Life(), Player().LifeMax());
    m_game.Wait(1);
    EXPECT_EQ(Playing("FX_smokeDeadLoop"), 0);
}

TEST_F(CombatTest, AMoveCancelsAnAttackOnlyAfterItsCancelTime) {
    Player().PlayJitsu(4);
    Player().Move(Vec3(5, kGround, 0), 0, 0);
    EXPECT_EQ(StateOf(Player()), "Attack");
    // The same move that was refused at the start of the attack is accepted just past the cancel
    // time.
    m_game.Wait(Player().Jitsu()->enableCancelTime + 0.02);
    Player().Move(Vec3(5, kGround, 0), 0, 0);
    EXPECT_EQ(StateOf(Player()), "Move");
    EXPECT_FALSE(Player().IsAttacking());

    Player().PlayJitsu(12345);
    // Puts her in the air, where technique 1, which needs the ground, has to be refused.
    Player().State()->ChangeState("Fall");
    Player().PlayJitsu(1);
    EXPECT_FALSE(Player().IsAttacking()) << "neither an unknown technique nor a ground one in the air";
    EXPECT_FALSE(Player().State()->ChangeState("Nowhere"));
    EXPECT_EQ(StateOf(Player()), "Fall");
}

// Lunges only go sideways, so one that comes from straight behind or above must still find her in the end.
TEST_F(CombatTest, EveryEnemyReachesAPlayerWhoStandsStillFromEverySide) {
    for (int id = 1; id <= 10; ++id) {
        for (const Vec3 offset : {Vec3(6, 0, 0), Vec3(0, 0, 6), Vec3(0.2f, 12, 0)}) {
            const std::string hit = fmt::format("a hit by enemy {} from {} {} {}", id, offset.x, offset.y, offset.z);
            SCOPED_TRACE(hit);
            // Full life is restored for each pass, because the expected life is counted down from
            // LifeMax(). Her place is reset as well, so that each enemy starts from the same
            // distance.
            Player().InitParam();
            Player().GetNode()->SetWorldPosition({0, Player().Position().y, -4});
            Chara& enemy = Spawn(id, offset);
            m_game.WaitUntil([] { return Player().IsDamaging(); }, hit, 8);
            const float life = Player().Life();
            EXPECT_EQ(life, Player().LifeMax() - static_cast<float>(enemy.Jitsu()->strength));
            // Life is compared again when her protection has almost run out, so a lunge that hurt
            // her more than once would be noticed.
            m_game.WaitUntil([] { return Player().NoDamageTime() < 0.1f; }, "the end of her no-damage time", 2);
            EXPECT_EQ(Player().Life(), life);
            enemy.GetNode()->Destroy();
            m_game.Wait(0.2);
        }
    }
}

TEST_F(CombatTest, EnemiesDroppedIntoOneCornerAllReachTheGround) {
    Player().GetNode()->SetWorldPosition({-6, Player().Position().y, 4});
    std::vector<Chara*> enemies;
    // The enemies start almost in one column: the first about 3 above her height and the tenth
    // about 30, with x only 0.9 apart. They come down into the same corner and must not stay
    // stacked on each other.
    for (int id = 1; id <= 10; ++id)
        enemies.push_back(&Spawn(id, {13.5f - 0.1f * static_cast<float>(id), 3 * id, -14}));
    m_game.Wait(1.6);
    for (const Chara* enemy : enemies) EXPECT_NEAR(enemy->Position().y, kGround, 0.1f) << enemy->ID();
}

TEST_F(CombatTest, HerDeathFinishesTheBattleWithoutScoring) {
    // With true the damage cannot kill: 500 leaves 1 life and the call returns false. With false
    // the last point is taken and the call returns true.
    EXPECT_FALSE(Player().Damage(500, true));
    EXPECT_EQ(Player().Life(), 1);
    EXPECT_TRUE(Player().Damage(1, false));
    EXPECT_EQ(FlowState(), "FinishBattle");
    WaitFlow("Result", 6);
    EXPECT_EQ(StateOf(Player()), "Dead");
    EXPECT_EQ(System::Score(), 0);
}

TEST_F(CombatTest, ASnackHealsOnlyHerAndTheExcessBecomesScore) {
    Node* drink = Instantiate(Template("ItemDrink"), Player().Position() + Vec3(6, 3, 0));
    // The enemy stands right under the falling drink, which must still be there afterwards. It is
    // then removed, so that only the ground can stop the drink.
    Chara& enemy = Spawn(5, {6, 0, 0});
    m_game.Wait(0.7);
    EXPECT_TRUE(drink->IsActive());
    enemy.GetNode()->Destroy();
    // Nothing ends its fall, so it presses on the ground ever harder.
    drink->Get<LQM::Object::HQV_Item>()->RigidBody()->SetVelocityY(-20000);
    m_game.Wait(1);
    EXPECT_NEAR(drink->WorldPosition().y, kGround, 0.1f);

    // She is at 95, so the drink fills up 5 and the rest of its healing becomes the 20 points.
    Player().AdditiveDamage(5, false);
    Player().Move(drink->WorldPosition(), 0, 0);
    m_game.WaitUntil([&] { return !drink->IsActive(); }, "the pick-up", 1);
    EXPECT_EQ(Player().Life(), 100);
    EXPECT_EQ(System::Score(), 20);
}

TEST_F(CombatTest, ADamageVolumeHitsEachCharacterOnceAndSparesItsSender) {
    WriteAsset("templates/Blast.yaml", R"(
Collider3D: {trigger: true, size: 30}
LQM_DamageCollider: {m_activateTime: 0.3, m_attakcParam: {m_reactionType: DamageJumpUp, m_cannotMoveTime: 1}})");
    Chara& enemy = Spawn(5, {6, 0, 0});
    // The volume is centred on the player and its size of 30 takes in the enemy 6 away, so both
    // are inside and only the sender is spared.
    auto* blast = Instantiate<LQM::LQM_DamageCollider>(Template("Blast"), Player().Position());
    blast->Play({.m_sender = &Player(), .m_hitTransform = nullptr, .m_strength = 7});
    // The wait outlasts the 0.3 for which the volume is active. The enemy stands in it for many
    // frames but loses 7 only once.
    m_game.Wait(0.4);
    EXPECT_EQ(enemy.Life(), enemy.LifeMax() - 7);
    EXPECT_EQ(StateOf(enemy), "DamageJumpUp");
    EXPECT_EQ(Player().Life(), Player().LifeMax());
    EXPECT_FALSE(blast->GetNode()->IsActive());

    // Switching the node on without Play() must not make the volume hurt again.
    blast->GetNode()->SetActive(true);
    m_game.Wait(0.1);
    EXPECT_EQ(enemy.Life(), enemy.LifeMax() - 7) << "not armed anew";
}

TEST_F(CombatTest, AForcedFaceDefersRequestsWhileMoreThanItsAgeIsLeft) {
    constexpr int kScrewedEye = 5;
    LQM::State::FacialState& face = *Player().Facial();
    face.ChangeState("Dazed", 2);
    m_game.Wait(0.5);
    // At age 0.5 the forced face has 1.5 left, which is more than its age, so the request is put
    // off. It comes into force by itself once the 2 are over.
    EXPECT_FALSE(face.ChangeState("Calm"));
    EXPECT_EQ(Player().GetFaceEyeLeftIndex(), kScrewedEye);
    m_game.Wait(1.6);
    EXPECT_EQ(Player().GetFaceEyeLeftIndex(), 0);

    face.ChangeState("Dazed", 2);
    // At age 1.1 only 0.9 is left, less than the age, so the new face is taken at once.
    m_game.Wait(1.1);
    EXPECT_TRUE(face.ChangeState("Calm"));
}
