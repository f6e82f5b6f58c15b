/*
 * Keeps a GL texture with a framebuffer around it, so that a picture can be drawn, shown and read
 * back. The GL objects are made late: Resize just records the size and releases what is there, and
 * AsSurface makes the framebuffer when it is next asked for. Release drops both objects, and the
 * picture with them.
 */
#include "engine/graphics/RenderTexture.h"

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
// Builds on what the core header defines.
#include <GLES2/gl2ext.h>

namespace engine {

RenderTexture::RenderTexture(Vec2i a_size) {
    Resize(a_size);
}

RenderTexture::~RenderTexture() {
    // The base's destructor could not reach this override, and the framebuffer would be left
    // behind.
    Release();
}

void RenderTexture::Resize(Vec2i a_size) {
    a_size = glm::max(a_size, 1);
    if (a_size == m_size) return;
    Release();
    m_size = a_size;
}

void RenderTexture::SetShownTexelForPixel(bool a_isShown) {
    // The choice is stored even when nothing is uploaded; Upload then applies it.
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
        // A GL that knows the order but cannot draw into it gets the usual picture.
        if (m_isBlueFirst && glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Both objects are dropped and made again; with the flag cleared the check is skipped,
            // so this calls itself once at most.
            Release();
            m_isBlueFirst = false;
            return AsSurface();
        }
    }
    return {m_framebuffer, {{0, 0}, m_size}};
}

bool RenderTexture::CanDrawBlueFirst() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
        if (name && std::string_view(name) == "GL_EXT_texture_format_BGRA8888") return true;
    }
    return false;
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
    // The picture lives in the GL, and uploading again would wipe what was drawn.
    if (!a_isNew) return;
    if (m_isShownTexelForPixel) ApplySampling();
    m_isBlueFirst = m_isBlueFirst && CanDrawBlueFirst();
    // Transparent black is the same bytes in either order.
    const Image transparent(m_size);
    const GLenum order = m_isBlueFirst ? GL_BGRA_EXT : GL_RGBA;
    // The extension wants its order as the internal format too, so GL_RGBA8 goes with the plain
    // order alone.
    glTexImage2D(GL_TEXTURE_2D, 0, m_isBlueFirst ? GL_BGRA_EXT : GL_RGBA8, m_size.x, m_size.y, 0, order,
                 GL_UNSIGNED_BYTE, transparent.m_bytes.data());
}

}  // namespace engine
