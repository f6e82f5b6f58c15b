/*
 * Poses a two-bone arm and checks by pixels that the skinned sprite follows it. The fixture builds
 * the figure straight, and each test then moves bones before the first Shoot.
 */
#include "engine/graphics/SkinnedSprite.h"

#include "engine/graphics/Bone.h"
#include "engine/graphics/PixelTest.h"

using namespace engine;

class SkinnedSpriteTest : public PixelTest {
protected:
    // Declared before the bones, because their initialisers search it. At rest the arm spans x 0
    // to 200 with its joint at 100.
    Node* m_figure = Build(R"(
children:
  - name: Upper
    Bone: {}
    children: [{name: Lower, pos: [100, 0], Bone: {tip: [100, 0]}}]
  - {name: Arm, pos: [100, 0], SkinnedSprite: {sprite: test/red, size: [200, 30], bones: [Upper, Lower]}}
)");
    Node* m_upper = m_figure->FindNearest("Upper");
    Node* m_lower = m_figure->FindNearest("Lower");
};

TEST_F(SkinnedSpriteTest, BendsAtTheJointEvenIfPosedBeforeItsFirstFrame) {
    // The lower half turns up from the joint and the mirroring moves that to x -100, so the
    // straight arm's place at -150 is empty.
    m_lower->SetLocalAngles({0, 0, 90});
    m_figure->SetLocalScale({-1, 1, 1});
    Shoot();
    EXPECT_EQ(At(-10, 0), kRed);
    EXPECT_EQ(At(-98, 2), kRed);
    EXPECT_EQ(At(-100, 90), kRed);
    EXPECT_EQ(At(-150, 0), kBlack);
    EXPECT_EQ(At(-50, 50), kBlack);

    m_lower->Destroy();
    RunFrames();
    Shoot();
    EXPECT_EQ(At(-190, 0), kRed);
}

TEST_F(SkinnedSpriteTest, APartMadeApartFitsAFigureThatIsAlreadyPosed) {
    m_figure->SetLocalPosition({50, 70, 0});
    m_figure->SetLocalScale(Vec3(2));
    m_upper->SetLocalAngles({0, 0, 90});
    m_lower->SetLocalAngles({0, 0, 90});
    Node* part = Build("children: [{pos: [100, 0], SkinnedSprite: {sprite: test/green, size: [200, 30]}}]");
    SkinnedSprite* sleeve = part->GetBelow<SkinnedSprite>();
    // Keeping the local values puts the sleeve at [100, 0] of the posed figure, just where Arm
    // stands.
    part->SetParent(m_figure, Node::Keep::Local);
    sleeve->GetNode()->SetParent(m_lower);
    sleeve->SetBones({m_upper->Get<Bone>(), m_lower->Get<Bone>()});
    Shoot();
    EXPECT_EQ(At(50, 90), kRed);

    m_figure->FindNearest("Arm")->SetActive(false);
    Shoot();
    EXPECT_EQ(At(50, 90), kGreen);
    // The joint is at (50, 70 + 2 * 100) and the lower bone points left for 200, so the tip is at
    // x -150.
    EXPECT_EQ(At(-130, 270), kGreen);
    EXPECT_EQ(At(-160, 270), kBlack);
}
