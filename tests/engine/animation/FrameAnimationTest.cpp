/*
 * Plays sprites whose names share a prefix as an animation, and checks their order, their timing
 * and what happens when the prefix changes. A tiny atlas written on the spot supplies the frames.
 */
#include "engine/animation/FrameAnimation.h"

#include "engine/data/TexelFile.h"
#include "engine/graphics/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using FrameAnimationTest = EngineTest;

TEST_F(FrameAnimationTest, PlaysAPrefixInNaturalOrderAndStartsOverOnANewOne) {
    WriteAsset("atlases/imp.0.texels", TexelFile::Encode(1, 1, std::array<uint8_t, 4>{}));
    WriteAsset("atlases/imp.yaml", R"(
pixelsPerUnit: 1
pages: [imp.0.texels]
sprites:
  walk_10: &any {page: 0, rect: [0, 0, 1, 1], size: [1, 1], pivot: [0, 0], border: [0, 0, 0, 0], opaque: false}
  walk_2: *any
  hurt_0: *any
)");
    Node* imp = Build("{name: Imp, Sprite: {}, FrameAnimation: {prefix: imp/walk_, fps: 2}}");
    // At 2 fps a picture lasts 0.5 s, so looks at 0.4, 0.8 and 1.2 s see the first, the second and
    // the first again. Ordered as plain text, walk_10 would come before walk_2.
    for (const char* expected : {"imp/walk_2", "imp/walk_10", "imp/walk_2"}) {
        RunFrames(1, 0.4);
        ASSERT_TRUE(imp->Get<Sprite>()->Art());
        EXPECT_EQ(imp->Get<Sprite>()->Art()->m_name, expected);
    }
    imp->Get<FrameAnimation>()->SetPrefix("hurt");
    // No frame has run since SetPrefix, so the new picture must be in place when the call returns.
    EXPECT_EQ(imp->Get<Sprite>()->Art()->m_name, "imp/hurt_0");

    imp->Get<FrameAnimation>()->SetPrefix("fly");
    // Three frames with a prefix that matches nothing may log one error, not one per frame.
    RunFrames(3);
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("imp/fly")));
}

}  // namespace
