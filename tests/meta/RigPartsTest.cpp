/*
 * Builds small node rigs from inline YAML, lets the game run, and checks what the rig components
 * did to the nodes. Each test passes its template to Build, which keeps the instance in m_rig, and
 * then reads or moves nodes by name through At. The expected values come from the numbers in the
 * templates, so the two must be changed together.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "meta/heroine/springs/KVO_SpringManager.h"
#include "support/PlayTest.h"

namespace {

class RigPartsTest : public PlayTest {
protected:
    // The template has to be written before Template("Rig") asks for it. Three frames run before
    // returning, so the expectations see nodes that the components have already updated.
    void Build(const std::string& a_template) {
        Enter("Title");
        WriteAsset("templates/Rig.yaml", a_template);
        m_rig = Instantiate(Template("Rig"));
        m_game.RunFrames(3);
    }
    // The result is dereferenced unchecked, so Build must have run and the name must exist in the
    // template.
    Node& At(std::string_view a_name) { return *m_rig->FindNearest(a_name); }

    Ref<Node> m_rig;
};

TEST_F(RigPartsTest, ASpringFallsKeepsItsLengthAndRestsOnACollider) {
    Build(R"(
KVO_SpringManager: {m_springBones: [Arm, Tip]}
children:
  - {name: Ball, pos: [0, -500], KVO_SpringCollider: {radius: 4}}
  - name: Arm
    KVO_SpringBone: {boneAxis: [1, 0, 0], radius: 1, stiffnessForce: 0, dragForce: 0.3, springForce: [0, -1, 0], colliders: [Ball]}
    children: [{name: Tip, pos: [10, 0], KVO_SpringBone: {}}]
)");
    // The ball is 500 below and out of reach. With no stiffness and a downward force, the tip
    // settles straight under Arm at its original distance of 10.
    m_game.Wait(3);
    EXPECT_LT(glm::distance(At("Tip").WorldPosition(), Vec3(0, -10, 0)), 0.01f);
    EXPECT_EQ(At("Tip").LocalAngles(), Vec3(0));

    At("Ball").SetLocalPosition({-1, -10, 0});
    m_game.Wait(3);
    // Resting contact means the two radii add up: 4 for the ball and 1 for the bone give 5.
    EXPECT_NEAR(glm::distance(At("Tip").WorldPosition(), At("Ball").WorldPosition()), 5, 0.3f);

    m_rig->Get<KVO_SpringManager>()->Reset();
    EXPECT_LT(glm::distance(At("Tip").WorldPosition(), Vec3(10, 0, 0)), 0.01f);
}

TEST_F(RigPartsTest, AFigureAttachesItsPartsHidesTheirTagsAndTintsItsGroups) {
    Build(R"(
KVO_Chara: {m_isStartSetup: true, m_dressingContentsList: [Hat], m_colorGroupList: [[trim, coral], [trim, teal]]}
children:
  - {name: Crown, Bone: {}, children: [{name: Hair, tag: UnderHat, Sprite: {sprite: solid}}]}
  - name: Hat
    KVO_Chara_DressingContents: {m_parentTransformName: Crown, m_disableTags: [UnderHat]}
    children:
      - {name: Band, Sprite: {sprite: solid}, RZT_CharaParts: {m_spriteMeshInstance: ., m_colorGroupName: trim}}
      - {name: Brim, Sprite: {sprite: solid}, RZT_CharaParts: {m_spriteMeshInstance: ., m_colorGroupName: felt}}
)");
    EXPECT_EQ(At("Hat").Parent(), &At("Crown"));
    EXPECT_FALSE(At("Hair").IsActive());
    // The group trim is listed twice and the first entry, coral, wins. The group felt is not
    // listed, so Brim stays white.
    EXPECT_EQ(At("Band").Get<Sprite>()->GetColor(), Color::Parse("coral"));
    EXPECT_EQ(At("Brim").Get<Sprite>()->GetColor(), Color::White());
}

TEST_F(RigPartsTest, ALinkedBoneFollowsWithinItsLimitsExceptInTheListedStates) {
    Build(R"(
Animator: {animator: {triggered: true, states: {Stand: {}, Roll: {}}}}
children:
  - {name: Leader, pos: [3, 4], rot: -10}
  - name: Follower
    KVO_Chara_LinkageBone: {m_linkageObject: Leader, m_enableRangeMin: 20, m_enableRangeMax: 300}
    KVO_CharaCompornentDisabler: {m_disableList: [[Roll, "Follower:KVO_Chara_LinkageBone"]]}
)");
    // The leader's -10 degrees count as 350, which is over the maximum of 300, so the follower
    // stops at 300.
    EXPECT_EQ(At("Follower").WorldPosition(), Vec3(3, 4, 0));
    EXPECT_EQ(At("Follower").LocalAngles().z, 300);

    // Roll comes first because its disabled link must leave the old 300 in place. In Stand the
    // link works again, and the leader's 5 is raised to the minimum of 20.
    for (const auto& [state, angle] : {std::pair{"Roll", 300}, {"Stand", 20}}) {
        m_rig->Get<Animator>()->SetTrigger(state);
        m_game.RunFrames(3);
        At("Leader").SetLocalAngles({0, 0, 5});
        m_game.RunFrames();
        EXPECT_EQ(At("Follower").LocalAngles().z, angle) << state;
    }
}

}  // namespace
