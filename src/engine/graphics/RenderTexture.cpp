#include "engine/graphics/RenderTexture.h"

#include <utility>

#include <GLES3/gl3.h>

namespace engine {

RenderTexture::RenderTexture(Vec2i a_size) {
    Resize(a_size);
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Resize(Vec2i a_size) {
    a_size = glm::max(a_size, 1);
    if (a_size == m_size) return;
    Release();
    m_size = a_size;
}

void RenderTexture::SetShownTexelForPixel(bool a_isShown) {
    if (std::exchange(m_isShownTexelForPixel, a_isShown) == a_isShown || !IsUploaded()) return;
    Bind();
    ApplySampling();
}

void RenderTexture::ApplySampling() const {
    const GLint filter = m_isShownTexelForPixel ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void RenderTexture::Release() {
    if (m_framebuffer != 0) glDeleteFramebuffers(1, &m_framebuffer);
    m_framebuffer = 0;
    Texture::Release();
}

Surface RenderTexture::AsSurface() {
    m_isUsed = true;
    if (m_framebuffer == 0) {
        Bind();
        glGenFramebuffers(1, &m_framebuffer);
        // The read binding, so that drawing under way keeps its target.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_handle, 0);
    }
    return {m_framebuffer, {{0, 0}, m_size}};
}

Image RenderTexture::Read() {
    Image image(m_size);
    if (m_framebuffer == 0) return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.m_bytes.data());
    image.FlipVertically();
    return image;
}

void RenderTexture::Upload(bool a_isNew) {
    if (!a_isNew) return;
    if (m_isShownTexelForPixel) ApplySampling();
    const Image transparent(m_size);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_size.x, m_size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 transparent.m_bytes.data());
}

}  // namespace engine
