#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ScreenEffect.h"

/// Keeps a copy of every frame that the camera on its node draws.
class KVO_ScreenCapture : public engine::ScreenEffect {
public:
    static constexpr int kWidth = 1024;

    void OnCreate() override;
    void Apply(engine::EffectPass& a_pass) override;

    /// The next frame, and only that one, is also copied into the target.
    void RequestScreenShot(const std::shared_ptr<engine::RenderTexture>& a_target) { m_screenShotTexture = a_target; }

    /// Null on a node without a camera, and then there is no picture either.
    engine::RenderTexture* renderTexture() const { return m_renderTexture.get(); }
    std::optional<engine::Image> texture2D() const;
    std::optional<std::vector<std::uint8_t>> texturePNG() const;

private:
    std::unique_ptr<engine::RenderTexture> m_renderTexture;
    std::weak_ptr<engine::RenderTexture> m_screenShotTexture;
};
