/*
 * Checks how pooled particle effects are handed out, stopped, attached to nodes and given back.
 * Each test passes StartWith its own Puff template and then plays it through Effects(). IsReady
 * tells that an instance has finished and can be played again.
 */
#include "DataTest.h"
#include "battle/hits/LQM_DamageCollider.h"
#include "framework/particles/KVO_ParticleManager.h"

namespace {

class EffectPoolTest : public DataTest {
protected:
    // Everything is registered and written before Start, when the game loads it. The table row
    // asks for two instances of Puff, so a third Play while both are busy gets null.
    void StartWith(const std::string& a_template) {
        RegisterComponents<LQM::LQM_DamageCollider>();
        AddRows("Particle", "{key: Puff, num: 2}");
        WriteAsset("templates/Puff.yaml", a_template);
        Start();
    }

    static KVO_ParticleManager& Effects() { return *KVO_System::Particle(); }
};

TEST_F(EffectPoolTest, InstancesAreReusedOnceTheyHaveDiedOut) {
    StartWith("ParticleEmitter: {loop: true, rate: 60, life: 0.5}");
    const size_t nodeCount = TheWorld().NodeCount();
    KVO_Particle* first = Effects().Play("Puff", Vec3(1, 2, 0));
    KVO_Particle* second = Effects().Play("Puff", Vec3(0));
    m_game.Wait(2);
    EXPECT_EQ(Effects().Play("Puff", Vec3(0)), nullptr);

    // Stop(false) lets living particles run out their 0.5 seconds, while Stop(true) ends them at
    // once. After 0.2 seconds only the second instance is free; the first follows by 0.7.
    first->Stop(false);
    second->Stop(true);
    m_game.Wait(0.2);
    EXPECT_EQ(Effects().Play("Puff", Vec3(0)), second);
    m_game.Wait(0.5);
    EXPECT_TRUE(first->IsReady());
    EXPECT_FALSE(second->IsReady());
    EXPECT_EQ(TheWorld().NodeCount(), nodeCount);
    EXPECT_THROW(Effects().Play("Unknown", Vec3(0)), std::out_of_range);
}

TEST_F(EffectPoolTest, AnAttachedEffectFollowsItsNodeAndOutlivesIt) {
    StartWith("{KVO_Particle: {m_nodeName: Hand}, ParticleEmitter: {burst: 1, life: 1}}");
    Node* figure = Node::Create("Figure");
    Node* hand = Node::Create("Hand", figure);
    hand->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(Effects().Play("Puff", figure)->GetNode()->WorldPosition(), Vec3(1, 0, 0));

    // The effect takes its place from the child named Hand and its scale from the figure: doubling
    // the figure moves the hand from x 1 to x 2. Destroying the figure must not take the pooled
    // effect with it.
    KVO_Particle* effect = Effects().PlayAttachObject("Puff", figure, false, true);
    figure->SetLocalScale(Vec3(2));
    m_game.RunFrames();
    EXPECT_EQ(effect->GetNode()->WorldPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(effect->GetNode()->LocalScale(), Vec3(2));

    figure->Destroy();
    m_game.Wait(1.2);
    EXPECT_TRUE(effect->IsReady());
}

TEST_F(EffectPoolTest, TheDamageVolumeIsOnOnlyWhileAnUnattachedEffectPlays) {
    StartWith(R"(
KVO_Particle: {m_damageCollider: Volume, m_isForceStop: true}
ParticleEmitter: {burst: 1, life: 0.5}
children: [{name: Volume, active: false, LQM_DamageCollider: {}}])");
    KVO_Particle* effect = Effects().Play("Puff", Vec3(0));
    const Node* volume = effect->DamageCollider();
    EXPECT_TRUE(volume->IsActive());
    m_game.Wait(0.7);
    EXPECT_FALSE(volume->IsActive());

    effect->Play(Vec3(0));
    // With m_isForceStop set, the effect is ready straight after StopAll, without a frame in
    // between.
    Effects().StopAll();
    EXPECT_TRUE(effect->IsReady());
    EXPECT_FALSE(volume->IsActive());

    // An attached play leaves the volume off, even when the node is null.
    effect->PlayAttachNode(nullptr, false, false);
    EXPECT_FALSE(volume->IsActive());
}

TEST_F(EffectPoolTest, AnAnimatedEffectEndsInItsEndStateEachTime) {
    StartWith(R"(
KVO_Particle: {m_animator: ., m_endAnimationName: End}
ParticleEmitter: {loop: true, rate: 10, life: 9}
Animator: {animator: {params: {Active: false}, states: {End: {to: {Glow: Active}}, Glow: {to: {End: not Active}}}}})");
    // The particles live for 9 seconds, so being ready two frames after Stop comes from the
    // animator reaching End. The second round shows that a replay leaves that state again.
    for (int play = 0; play < 2; ++play) {
        KVO_Particle* effect = Effects().Play("Puff", Vec3(0));
        m_game.Wait(0.5);
        EXPECT_FALSE(effect->IsReady());
        effect->Stop(false);
        m_game.RunFrames(2);
        EXPECT_TRUE(effect->IsReady());
    }
}

}  // namespace
