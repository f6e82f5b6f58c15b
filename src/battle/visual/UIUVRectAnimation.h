/*
 * Each update adds the same offset, speed times frame time, to the scroll of every listed sprite,
 * so the pace does not depend on the frame rate and differing start offsets stay apart.
 */
#pragma once

#include "engine/graphics/Sprite.h"
#include "framework/Prelude.h"

/// Scrolls the patterns of tiled sprites.
class UIUVRectAnimation : public Component {
public:
    static void Describe(Fields<UIUVRectAnimation>& a_fields) {
        a_fields.Add("m_rawImageList", &UIUVRectAnimation::m_rawImageList);
        a_fields.Add("m_xySpeed", &UIUVRectAnimation::m_xySpeed);
    }

    void OnUpdate() override {
        for (const Ref<Sprite>& image : m_rawImageList) image->SetScroll(image->Scroll() + m_xySpeed * Clock::Delta());
    }

private:
    std::vector<Ref<Sprite>> m_rawImageList;
    /// Tiles a second.
    Vec2 m_xySpeed{0};
};
