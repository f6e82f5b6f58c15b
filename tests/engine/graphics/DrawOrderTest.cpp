/*
 * Checks that painting and hit testing share one order and one set of clips. The first test names
 * its nodes a to k in the order they should be painted and shuffles them in the tree; the second
 * compares pixels with the clip test at the same points.
 */
#include "engine/graphics/DrawOrder.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/PixelTest.h"
#include "engine/graphics/Screen.h"

using namespace engine;

using DrawOrderTest = PixelTest;

TEST_F(DrawOrderTest, PaintingAndHitTestingAgreeOnOrderThenDepthThenTree) {
    Build(R"(
name: c
Sprite: {}
children:
  - {name: j, Sprite: {order: 1}}
  - {name: i, pos: [0, 0, -1], Sprite: {}}
  - name: e
    SortGroup: {}
    Sprite: {}
    children:
      - {name: g, Sprite: {order: 99}}
      - {SortGroup: {order: 5}, children: [{name: f, pos: [0, 0, 50], Sprite: {order: 1000}}]}
      - {name: d, Sprite: {order: -99}}
  - {rot: [0, 180, 0], children: [{name: h, pos: [-300, 0], Sprite: {}}]}
  - {name: b, pos: [0, 0, 1], Sprite: {}}
  - {name: hidden, active: false, Sprite: {}}
  - {name: a, pos: [0, 0, -9], Sprite: {order: -1}}
)");
    Build("{name: k, Sprite: {order: 1}}");
    DrawList list;
    list.Build();
    std::string painted;
    for (const DrawList::Item& item : list.Items()) painted += item.m_drawable->GetNode()->Name();
    // Orders inside a group count only there: g with 99 and f with 1000 still come before h, which
    // has order 0 outside it. Among equal orders the greater z is painted first, so b comes before
    // c and i after h.
    EXPECT_EQ(painted, "abcdefghijk");

    for (const Drawable* first : TheWorld().FindAll<Drawable>()) {
        // Takes each pair both ways and each node with itself, so the comparison has to be strict.
        for (const Drawable* second : TheWorld().FindAll<Drawable>()) {
            const Node &one = *first->GetNode(), &other = *second->GetNode();
            EXPECT_EQ(DrawsBefore(one, first->Order(), other, second->Order()), one.Name() < other.Name())
                << one.Name() << other.Name();
        }
    }
}

TEST_F(DrawOrderTest, NestedClipsCutPixelsAndTouchesAlike) {
    Screen::SetWindowSize({600, 600});
    Node* root = Build(R"(
children:
  - scale: 2
    SortGroup: {clipSize: [100, 100]}
    children:
      - {name: Inner, SortGroup: {clipSize: [200, 50], clipCenter: [100, 0]}, Sprite: {sprite: test/red, size: 900}}
  - {pos: [0, 300], Sprite: {sprite: test/green}}
)");
    Shoot();
    // Scaled by 2, the outer clip covers x and y from -100 to 100, and the inner one x from 0 to
    // 400 and y from -50 to 50. What remains is x from 0 to 100: (110, 0) fails the outer clip,
    // (-10, 0) and (50, 60) the inner one.
    for (const auto& [point, isShown] :
         {std::pair{Vec2(90, 40), true}, {{110, 0}, false}, {{-10, 0}, false}, {{50, 60}, false}}) {
        EXPECT_EQ(At(point.x, point.y), isShown ? kRed : kBlack);
        EXPECT_NE(IsClippedAt(*root->FindNearest("Inner"), *Camera::Main(), Screen::Size() / 2.0f + point), isShown);
    }
    // A sibling outside the group is not clipped.
    EXPECT_EQ(At(0, 300), kGreen);
}
