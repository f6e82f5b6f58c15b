/*
 * Parses an SVG document once with librsvg, then rasterizes single elements of it through cairo,
 * each into an image of its own. Cairo leaves premultiplied 32-bit pixels, which are turned back
 * into straight alpha before they are returned. A failure in librsvg is thrown as
 * std::runtime_error with the library's own message.
 */
#include "baker/art/SvgRenderer.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace baker {

namespace {

[[noreturn]] void Throw(GError* a_error) {
    // Copies the message before the GError that owns it is freed.
    const std::runtime_error error(a_error ? a_error->message : "the sheet cannot be drawn");
    g_clear_error(&a_error);
    throw error;
}

// Rounds to nearest: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
Image::Texel Unpremultiply(std::uint32_t a_argb) {
    const std::uint32_t alpha = a_argb >> 24;
    // A fully transparent pixel has no colour to recover, and would divide by zero.
    if (alpha == 0) return {};
    const auto channel = [&](int a_shift) {
        return static_cast<std::uint8_t>((((a_argb >> a_shift) & 0xFF) * 0xFF + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

SvgRenderer::SvgRenderer(const std::string& a_document) {
    GError* error = nullptr;
    m_handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(a_document.data()), a_document.size(), &error);
    if (!m_handle) Throw(error);
}

SvgRenderer::~SvgRenderer() {
    g_object_unref(m_handle);
}

Image SvgRenderer::Draw(const std::string& a_elementId, glm::ivec2 a_size) const {
    // Cairo draws straight into this buffer, so it must outlive the surface. Its zeros are the
    // transparent background.
    std::vector<std::uint32_t> pixels(a_size.x * a_size.y);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            a_size.x, a_size.y, a_size.x * static_cast<int>(sizeof(std::uint32_t)));
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(a_size.x), static_cast<double>(a_size.y)};
    GError* error = nullptr;
    // Keeps the element where it stands in the whole document, rather than fitting its own bounds
    // to the viewport.
    const bool isDrawn = rsvg_handle_render_layer(m_handle, canvas, ("#" + a_elementId).c_str(), &viewport, &error);
    cairo_destroy(canvas);
    // Flushes pending drawing into the buffer, which is read below.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    if (!isDrawn) Throw(error);

    Image image(a_size.x, a_size.y);
    for (int y = 0; y < a_size.y; ++y) {
        for (int x = 0; x < a_size.x; ++x) image.At(x, y) = Unpremultiply(pixels[y * a_size.x + x]);
    }
    return image;
}

}  // namespace baker
