/*
 * Copies each frame that passes through the effect into its own texture, from which an image or
 * PNG bytes can be read back later.
 */
#include "framework/device/KVO_ScreenCapture.h"

#include "engine/core/Node.h"
#include "engine/graphics/Camera.h"

using namespace engine;

void KVO_ScreenCapture::OnCreate() {
    if (const Camera* camera = GetNode()->Get<Camera>()) {
        // The height follows the camera's shape at creation: an aspect of 2 gives 1024 by 512.
        m_renderTexture = std::make_unique<RenderTexture>(Vec2i(kWidth, static_cast<int>(kWidth / camera->Aspect())));
    }
}

void KVO_ScreenCapture::Apply(EffectPass& a_pass) {
    if (!m_renderTexture) return;
    a_pass.Draw(a_pass.Source(), *m_renderTexture);
    // The request is cleared as it is read, so it serves one frame. A target freed in the meantime
    // locks to null and is skipped.
    if (const auto target = std::exchange(m_screenShotTexture, {}).lock()) a_pass.Draw(*m_renderTexture, *target);
}

std::optional<Image> KVO_ScreenCapture::texture2D() const {
    return m_renderTexture ? std::optional(m_renderTexture->Read()) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> KVO_ScreenCapture::texturePNG() const {
    const std::optional<Image> image = texture2D();
    return image ? std::optional(image->EncodePng()) : std::nullopt;
}
