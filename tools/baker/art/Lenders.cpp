/*
 * Supplies pictures of sprites that live in other sheets. Construction loads the text of the
 * sheets that the borrower names, with colours already filled in, and that text serves both as
 * part of the job's inputs and as the source for drawing. Each request parses the lending sheet,
 * draws the one sprite and returns it as a PNG inside a data URI, so the borrowing document needs
 * no outside file.
 */
#include "baker/art/Lenders.h"

#include <glib.h>

#include <algorithm>
#include <memory>

#include "baker/Files.h"
#include "baker/art/Palette.h"
#include "baker/art/Sheet.h"
#include "baker/art/SvgRenderer.h"

namespace baker {

namespace {

std::string DataUri(const std::string& a_png) {
    // GLib allocates the encoded text, so g_free has to release it.
    const std::unique_ptr<char, decltype(&g_free)> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(a_png.data()), a_png.size()), g_free);
    return std::string("data:image/png;base64,") + encoded.get();
}

}  // namespace

Lenders::Lenders(const std::string& a_borrowerText, const std::filesystem::path& a_artFolder, const Palette& a_palette,
                 std::string a_styles)
    : m_styles(std::move(a_styles)) {
    if (a_borrowerText.find("<image") == std::string::npos) return;
    for (const std::filesystem::path& file : FindFiles(a_artFolder, ".svg")) {
        const std::string name = file.stem();
        const auto isNamed = [&](char a_quote) {
            // The quote before and the slash after make the whole name match: a link to
            // "big-icons/star" does not load a sheet called icons.
            return a_borrowerText.find(a_quote + name + "/") != std::string::npos;
        };
        if (!isNamed('"') && !isNamed('\'')) continue;
        m_sheets[name] = {file, a_palette.ReadWithColors(file)};
    }
}

std::string Lenders::Inputs() const {
    std::string inputs;
    // The map goes by name, so the same sheets give the same text on every run.
    for (const auto& [name, source] : m_sheets) inputs += source.m_text;
    return inputs;
}

std::optional<Lenders::Picture> Lenders::Draw(const std::string& a_name) const {
    const size_t slash = a_name.find('/');
    const auto source = m_sheets.find(a_name.substr(0, slash));
    if (source == m_sheets.end()) return {};
    // A lender is read without lenders of its own, so no sheet can come to borrow from itself.
    const Sheet sheet = Sheet::Parse(source->second.m_file, source->second.m_text, m_styles, nullptr);
    const auto sprite = std::ranges::find(sheet.m_sprites, a_name.substr(slash + 1), &Sheet::Sprite::m_name);
    if (sprite == sheet.m_sprites.end()) return {};
    const Image image = SvgRenderer(sheet.m_document).Draw(sprite->m_elementId, sprite->m_texels);
    // The size is the sprite's own, in SVG units, not its count of texels, so a finer data-scale
    // sharpens the picture without enlarging it.
    return Picture{DataUri(image.EncodePng()), sprite->m_size};
}

}  // namespace baker
