/*
 * Checks how the heroine looks: her motions, face shapes, poses, overlays and the parts she wears.
 * Tests set something on Heroine(), let frames or seconds pass, and read it back through Shape,
 * Motion, Part and Picture. A change of clothes also needs Redress, which runs the manager's
 * loading task to its end before WornParts is compared with the tables. ThreePoses supplies a
 * small pose list with known values, so the pose tests do not depend on the game's own.
 */
#include <set>

#include "engine/graphics/Material.h"
#include "engine/graphics/SkinnedSprite.h"
#include "framework/tables/KVO_Parameter.h"
#include "meta/HeroineTest.h"
#include "meta/heroine/dressing/KVO_Chara_DressingContents.h"

namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class HeroineModelTest : public HeroineTest {
protected:
    // The setters choose the items and this loads them, so call it after them and before looking
    // at parts. WaitUntil returns once the task has ended, and two more frames run before the
    // caller goes on.
    void Redress() {
        KVO_CharaManager* manager = KVO_System::CharaManager();
        const TaskHandle load = manager->StartTask(manager->CoLoad(true, true, true));
        m_game.WaitUntil([&] { return !load.IsRunning(); }, "the re-dressing");
        m_game.RunFrames(2);
    }

    static std::vector<std::string> WornParts() {
        std::vector<std::string> names;
        // The search covers the whole world, not just her node, so a part left behind elsewhere is
        // found and fails the check. Callers compare the names without regard to order.
        for (const auto* part : TheWorld().FindAll<KVO_Chara_DressingContents>()) {
            EXPECT_TRUE(part->GetNode()->IsUnder(Heroine().GetNode())) << part->GetNode()->Name();
            names.push_back(part->GetNode()->Name());
        }
        return names;
    }

    static Drawable& Picture(std::string_view a_name) { return *Part(a_name)->Get<Drawable>(); }

    // The last three numbers in a row are equal and differ between rows, so the index of the eyes
    // alone tells which row is showing: 1, 2 or 3 for rows 0, 1 and 2.
    Asset<KVO_CharaPose> ThreePoses() {
        WriteAsset("tables/ThreePoses.yaml", R"(m_poseList:
  - [a, Think, [1, 0], 1, 1, 1]
  - [b, Think, [0, 0], 2, 2, 2]
  - [c, Cheer, [-0.5, 9], 3, 3, 3])");
        return Asset<KVO_CharaPose>::Load("ThreePoses");
    }
};

TEST_F(HeroineModelTest, EveryMotionAndShapeHasItsOwnLook) {
    std::set<std::string_view> motions;
    for (int motion = 0; motion <= static_cast<int>(KVO_Define_CharaMotion::IdlePose); ++motion) {
        Heroine().SetMotion(static_cast<KVO_Define_CharaMotion>(motion));
        m_game.RunFrames(2);
        // The insertion fails when two motions lead to a state of the same name.
        EXPECT_TRUE(motions.insert(Motion()).second) << motion;
    }
    for (int shape = 0; shape <= static_cast<int>(KVO_Define_CharaMouth::KonwakuSuper); ++shape) {
        // Eyes wrap at 7 and brows at 8 while the mouth counts on, so shape 9 would mean eyes 2,
        // brows 1 and mouth 9. One child of each toggle has scale 1 and its siblings have 0.
        Heroine().SetEye(static_cast<KVO_Define_CharaEye>(shape % 7));
        Heroine().SetMayu(static_cast<KVO_Define_CharaMayu>(shape % 8));
        Heroine().SetMouth(static_cast<KVO_Define_CharaMouth>(shape));
        m_game.RunFrames(2);
        for (const auto& [toggle, index] : {std::pair{"Eyes", shape % 7}, {"Brows", shape % 8}, {"Mouth", shape}}) {
            for (int i = 0; const Node* node : Part(toggle)->Children()) {
                EXPECT_EQ(node->LocalScale().x, i++ == index ? 1 : 0) << node->Name();
            }
        }
    }
}

TEST_F(HeroineModelTest, AskingForTheSameMotionDoesNotRestartIt) {
    Heroine().SetMotion(KVO_Define_CharaMotion::Surprise);
    m_game.Wait(1);
    Heroine().SetMotion(KVO_Define_CharaMotion::Surprise);
    m_game.RunFrames(2);
    // A restart would put the normalized time back near 0. Above 1, the state has played through
    // at least once since the first request.
    EXPECT_GT(Heroine().Animator()->CurrentState().m_normalizedTime, 1);
}

TEST_F(HeroineModelTest, PosesWrapRoundAndIgnoreRowsThatDoNotExist) {
    Heroine().SetPose(ThreePoses());
    // The first NextPose after SetPose shows row 0, not row 1, and the fourth call comes back to
    // it.
    for (const int eyes : {1, 2, 3, 1}) {
        Heroine().NextPose();
        m_game.Wait(1);
        EXPECT_EQ(Shape("Eyes"), eyes);
        EXPECT_EQ(Motion(), eyes == 3 ? "Cheer" : "Think");
    }
    // Valid rows are 0 to 2, so 3 and -1 lie just outside either end.
    Heroine().PlayPose(3);
    Heroine().PlayPose(-1);
    EXPECT_EQ(Shape("Eyes"), 1);

    // The eyes are read with no frame in between, so the call itself must change them. A plain
    // draw from three rows would get through 20 rounds without a repeat only about 3 times in
    // 10,000.
    for (int draw = 0; draw < 20; ++draw) {
        const int before = Shape("Eyes");
        Heroine().RandomPose();
        EXPECT_NE(Shape("Eyes"), before);
    }

    Heroine().PlayFace(2);
    m_game.Wait(1);
    EXPECT_NEAR(Part("Irises")->LocalPosition().x, -5.5f, 0.01f);
    EXPECT_NEAR(Part("Irises")->LocalPosition().y, 8, 0.01f);

    // With no pose list NextPose must do nothing, and RandomPose reports -1 instead of a row.
    Heroine().SetPose({});
    Heroine().NextPose();
    EXPECT_EQ(Heroine().RandomPose(), -1);
}

TEST_F(HeroineModelTest, PosesAndLinesTakeTurnsOverHerFace) {
    Heroine().SetPose(ThreePoses());
    // The second round asks for the same eye and the same row again. Either request must still
    // take effect, because the other one has changed the face since.
    for (int round = 0; round < 2; ++round) {
        Heroine().SetEye(KVO_Define_CharaEye::X);
        m_game.RunFrames(2);
        EXPECT_EQ(Shape("Eyes"), 5);
        Heroine().PlayFace(1);
        m_game.Wait(10);
        EXPECT_EQ(Shape("Eyes"), 2);
    }
}

TEST_F(HeroineModelTest, OverlaysEaseToTheirTargets) {
    using enum KVO_Define_CharaFaceTex;
    KVO_System::UserData()->ForceSetRank(20);
    for (const auto& [tex, blush, pale] :
         {std::tuple{Shy_S, .75f, 0.f}, {None, .75f, 0.f}, {Blue, 0.f, 1.f}, {Default, .2f, 0.f}}) {
        Heroine().SetFaceTex(tex);
        m_game.Wait(2);
        EXPECT_NEAR(Picture("Blush").GetColor().a, blush, 0.01f);
        EXPECT_NEAR(Picture("Pale").GetColor().a, pale, 0.01f);
    }
}

TEST_F(HeroineModelTest, EveryItemCanBeWornAndLeavesNothingBehind) {
    const KVO_Parameter& tables = *KVO_System::Parameter();
    const size_t pictures = TheWorld().FindAll<SkinnedSprite>().size();
    for (size_t i = 1; i <= tables.Costume().size(); ++i) {
        // Starting at 1 and wrapping puts row 0 last: three costumes would go 1, 2, 0. She then
        // ends in the first row of each table, and the count of skinned sprites can be compared
        // with the one taken at the start.
        const size_t item = i % tables.Costume().size();
        const auto& costume = tables.Costume()[item];
        const auto& hair = tables.HairStyle()[item % tables.HairStyle().size()];
        const auto& glasses = tables.Grass()[item % tables.Grass().size()];
        Heroine().SetCostume(costume.m_inventoryName);
        Heroine().SetHairStyle(hair.m_inventoryName);
        Heroine().SetGrass(glasses.m_inventoryName);
        Redress();

        std::vector<std::string> expected;
        for (const auto* row : {&costume, &hair, &glasses})
            std::ranges::copy(row->m_resources, std::back_inserter(expected));
        EXPECT_THAT(WornParts(), UnorderedElementsAreArray(expected));
        // These hold for each outfit: the skirt is bound to two bones, and the sleeve hangs
        // directly from her arm.
        EXPECT_EQ(Part("Skirt")->Get<SkinnedSprite>()->Bones().size(), 2U);
        EXPECT_EQ(Part("SleeveL")->Parent(), Part("ArmL"));
    }
    EXPECT_EQ(TheWorld().FindAll<SkinnedSprite>().size(), pictures);
}

TEST_F(HeroineModelTest, SharedPartsStayOnAndAnItemWithNoRowChangesNothing) {
    // The reference turns false if the node is destroyed, so it tells a part that stayed on from a
    // new one with the same name.
    const Ref<Node> locks = Part("CHR_HAIR_LOCKS");
    Heroine().SetHairStyle("PRM_INV_HAIRSTYLE_2");
    Heroine().SetHairStyle("no such item");
    // A tool has no row among the costumes, so CHR_COSTUME_0 must stay on, just as the unknown
    // hair style must leave style 2 chosen.
    Heroine().SetCostume("PRM_INV_TOOL_1");
    Redress();
    EXPECT_TRUE(locks);
    EXPECT_THAT(WornParts(), UnorderedElementsAre("CHR_COSTUME_0", "CHR_HAIR_2", "CHR_HAIR_LOCKS"));
    EXPECT_EQ(Motion(), "Type0");
}

TEST_F(HeroineModelTest, SheWearsTheSameAfterARelaunch) {
    Heroine().SetCostume("PRM_INV_COSTUME_1");
    Heroine().SetSilhouette("PRM_INV_SILHOUETTE_2");
    for (const char* item : {"PRM_INV_COSTUME_1", "PRM_INV_SILHOUETTE_2"})
        KVO_System::UserData()->GetInventory(item)->SetCount(1);
    m_game.Relaunch();
    // The relaunch leaves the title screen, so the fixture's steps are repeated by hand to get
    // back to her.
    SetUp();
    EXPECT_THAT(WornParts(), testing::Contains("CHR_COSTUME_1"));
    // The three pictures stand for clothes, face and hair, which must all take the silhouette's
    // mask and colour.
    for (const char* picture : {"Skirt", "Cheeks", "Fringe"}) {
        EXPECT_EQ(Picture(picture).FindMaterial()->GetFloat("_MaskOn"), 1) << picture;
        EXPECT_EQ(Picture(picture).FindMaterial()->GetColor("_MaskColor"), Color::Parse("gold")) << picture;
    }
    EXPECT_FALSE(Part("Shadow")->IsActive());

    Heroine().SetSilhouette("PRM_INV_SILHOUETTE_0");
    Redress();
    EXPECT_EQ(Picture("Skirt").FindMaterial()->GetFloat("_MaskOn"), 0);
    EXPECT_TRUE(Part("Shadow")->IsActive());
}

}  // namespace
