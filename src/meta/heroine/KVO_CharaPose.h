#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

/// A table of poses: each a body motion and a face. As a field it is an `Asset<KVO_CharaPose>`.
struct KVO_CharaPose {
    struct Pose {
        static void Describe(Fields<Pose>& a_fields);

        std::string m_poseName;    // a label for whoever edits the table
        std::string m_motionName;  // a trigger of the body animator; empty keeps the motion
        Vec2 m_eyePosition{0};
        int m_eye = 0;
        int m_mayu = 0;
        int m_mouth = 0;
    };

    static void Describe(Fields<KVO_CharaPose>& a_fields);

    int Count() const { return static_cast<int>(m_poseList.size()); }

    std::vector<Pose> m_poseList;
};
