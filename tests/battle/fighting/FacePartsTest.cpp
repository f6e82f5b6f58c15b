// The parts that the glooms' and the fighter's faces are made of.
#include "meta/heroine/face/KVO_Chara_PositionSlider.h"
#include "meta/heroine/face/KVO_Chara_ToggleObjects.h"
#include "support/PlayTest.h"

namespace {

class FacePartsTest : public PlayTest {
protected:
    // Writes the template, builds it and runs two frames, so that the components have applied
    // their stored values before the test reads them. A test calls this first, since the other
    // helpers look below m_face.
    Node& Build(const std::string& a_template) {
        Enter("Title");
        WriteAsset("templates/Face.yaml", a_template);
        m_face = Instantiate(Template("Face"));
        m_game.RunFrames(2);
        return *m_face;
    }
    Vec3 PlaceOf(std::string_view a_name) const { return m_face->FindNearest(a_name)->LocalPosition(); }
    /// "1" for each shape of the list that shows, "0" for each that is hidden.
    std::string Shown() const {
        // A hidden shape is recognised by its scale, not by whether its node is active: exactly 1
        // on all axes counts as shown.
        std::string shown;
        for (const char* name : {"A", "B", "C", "D"})
            shown += m_face->FindNearest(name)->LocalScale() == Vec3(1) ? '1' : '0';
        return shown;
    }

    Ref<Node> m_face;
};

TEST_F(FacePartsTest, AToggleShowsItsShapeEveryShapeForMinusOneAndNoneOutsideTheList) {
    auto& toggle = *Build(R"(
KVO_Chara_ToggleObjects: {m_toggleObjectsList: [A, B, C, D], m_index: 1}
children: [{name: A}, {name: B}, {name: C}, {name: D}]
)")
                        .Get<KVO_Chara_ToggleObjects>();
    EXPECT_EQ(Shown(), "0100") << "the stored index takes effect after the first frame";
    // With four shapes the valid indices are 0 to 3. Both -2 and 9 hide everything yet are
    // returned unchanged by GetIndex(), and the closing 0 shows that a valid index works again
    // after them.
    for (const auto& [index, shown] : {std::pair{2, "0010"}, {-1, "1111"}, {-2, "0000"}, {9, "0000"}, {0, "1000"}}) {
        toggle.SetIndex(index);
        EXPECT_EQ(Shown(), shown) << index;
        EXPECT_EQ(toggle.GetIndex(), index);
    }
    EXPECT_EQ(toggle.GetCount(), 4);

    // A second toggle without a list: setting an index on it must do no harm.
    KVO_Chara_ToggleObjects& empty = *m_face->Add<KVO_Chara_ToggleObjects>();
    empty.SetIndex(3);
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST_F(FacePartsTest, ASliderSettlesBetweenItsPlacesAndStopsAtTheirEnds) {
    auto& slider = *Build(R"(
KVO_Chara_PositionSlider:
  m_sliderObjectList: [{m_targetObject: Pupil, m_min: [-10, -4, 9], m_base: [0, 2, 3], m_max: [10, 6, 9]}]
children: [{name: Pupil}]
)")
                        .Get<KVO_Chara_PositionSlider>();
    EXPECT_EQ(PlaceOf("Pupil"), Vec3(0, 2, 3));
    // A slider value of 0 means the base, 1 the maximum and -1 the minimum. So x goes to 10, and y
    // goes half of the way from 2 down to -4, which is -1. The depth stays at the base's 3
    // although both ends say 9.
    slider.SetSliderX(1);
    slider.SetSliderY(-0.5f);
    m_game.Wait(0.05);
    EXPECT_GT(PlaceOf("Pupil").x, 1) << "it moves at once";
    EXPECT_LT(PlaceOf("Pupil").x, 9) << "but smoothly";
    m_game.Wait(2);
    EXPECT_LT(glm::distance(PlaceOf("Pupil"), Vec3(10, -1, 3)), 0.001f);

    // Values beyond the range act like its ends: -7 counts as -1 and gives x = -10, 4 counts as 1
    // and gives y = 6.
    slider.SetSliderX(-7);
    slider.SetSliderY(4);
    m_game.Wait(2);
    EXPECT_EQ(PlaceOf("Pupil"), Vec3(-10, 6, 3));
}

}  // namespace
