/*
 * Checks that a path is measured by distance travelled, so equal distances give equal steps even
 * past a doubled point, and that distances beyond the ends stay on the end points.
 */
#include "engine/graphics/BezierPath.h"

#include "support/EngineTest.h"

using namespace engine;

using BezierPathTest = EngineTest;

TEST_F(BezierPathTest, EqualDistancesAreEqualStepsAndTheEndsHold) {
    BezierPath* path = Build("BezierPath: {points: [[0, 0], [1, 1], [20, 9], [20, 9], [40, 0]]}")->Get<BezierPath>();
    for (float distance = 0; distance + 0.1f < path->Length(); distance += 0.5f) {
        EXPECT_NEAR(glm::distance(path->PointAt(distance), path->PointAt(distance + 0.1f)), 0.1f, 0.01f);
    }
    EXPECT_EQ(path->PointAt(-1), Vec3(0));
    EXPECT_EQ(path->PointAt(1000), Vec3(40, 0, 0));

    path->SetPoints({{0, 0, 0}, {5, 0, 0}});
    EXPECT_NEAR(path->Length(), 5, 1e-4);
    path->GetNode()->SetLocalScale(Vec3(2));
    // Doubled in scale, the line reaches x = 10, so 7.5 still lies on it.
    EXPECT_NEAR(path->PointAt(7.5f).x, 7.5f, 1e-4);
    path->SetPoints({});
    EXPECT_EQ(path->Length(), 0);
}
