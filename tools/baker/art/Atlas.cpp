/*
 * Turns one SVG sheet into texture pages and an index of where each sprite lies on them. Planning
 * reads the sheet with its colours filled in, finds the sheets it borrows from and returns a job
 * whose inputs are all of that text. When the job runs, the sheet is parsed, places are packed
 * from the sprite sizes alone, and each sprite is then drawn and pasted at its place. Sprites,
 * sizes and places share one order, so a single index links them.
 */
#include "baker/art/Atlas.h"

#include <fmt/format.h>

#include "baker/Files.h"
#include "baker/art/Lenders.h"
#include "baker/art/Packing.h"
#include "baker/art/Palette.h"
#include "baker/art/Patches.h"
#include "baker/art/Sheet.h"
#include "baker/art/SvgRenderer.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

/// Raise this when a change to the baker should bake every sheet again.
constexpr int kRevision = 5;
// Texels of repeated edge on each side of a sprite. The packed size, the corner and the pasting
// below must all use the same margin, or sprites would overlap.
constexpr int kMargin = 2;

/// `[x, y, z, w], ...`
std::string ListOf(const std::vector<glm::vec4>& a_entries) {
    std::vector<std::string> entries;
    for (const glm::vec4& entry : a_entries) {
        entries.push_back(fmt::format("[{}, {}, {}, {}]", entry.x, entry.y, entry.z, entry.w));
    }
    return fmt::format("{}", fmt::join(entries, ", "));
}

// The rectangle written is the sprite without its margin. Bands are left out when there are none,
// while patches are written even as an empty list.
std::string IndexLine(const Sheet::Sprite& a_sprite, int a_page, glm::ivec2 a_corner, const Image& a_image) {
    const std::vector<glm::vec4> bands = FindBands(a_image);
    const std::string bandList = bands.empty() ? "" : ", bands: [" + ListOf(bands) + "]";
    const glm::vec4& border = a_sprite.m_border;
    return fmt::format(
        "  \"{}\": {{page: {}, rect: [{}, {}, {}, {}], size: [{}, {}], pivot: [{}, {}], border: [{}, {}, {}, {}], "
        "opaque: {}, patches: [{}]{}}}\n",
        a_sprite.m_name, a_page, a_corner.x, a_corner.y, a_sprite.m_texels.x, a_sprite.m_texels.y, a_sprite.m_size.x,
        a_sprite.m_size.y, a_sprite.m_pivot.x, a_sprite.m_pivot.y, border.x, border.y, border.z, border.w,
        a_image.IsOpaque(), ListOf(FindPatches(a_image)), bandList);
}

void BakeAtlas(const Sheet& a_sheet, const std::string& a_name, const fs::path& a_folder) {
    std::vector<glm::ivec2> sizes;
    // The margin counts on both sides: a sprite of 100 by 50 texels takes up 104 by 54.
    for (const Sheet::Sprite& sprite : a_sheet.m_sprites) sizes.push_back(sprite.m_texels + 2 * kMargin);
    const Packing packing = Packing::Of(sizes);

    std::vector<Image> pages;
    for (const glm::ivec2& size : packing.m_pageSizes) pages.emplace_back(size.x, size.y);

    const SvgRenderer renderer(a_sheet.m_document);
    std::string spriteLines;
    for (size_t i = 0; i < a_sheet.m_sprites.size(); ++i) {
        const Sheet::Sprite& sprite = a_sheet.m_sprites[i];
        const Image image = renderer.Draw(sprite.m_elementId, sprite.m_texels);
        const int page = packing.m_places[i].m_page;
        // Steps in from the packed corner over the margin: a place at 10, 20 puts the sprite
        // itself at 12, 22, and the extrusion fills the texels from 10, 20 on.
        const glm::ivec2 corner = packing.m_places[i].m_corner + kMargin;
        pages[page].PasteExtruded(image, corner.x, corner.y, kMargin);
        spriteLines += IndexLine(sprite, page, corner, image);
    }

    std::vector<std::string> pageNames;
    for (const Image& page : pages) {
        // The size is read before the name is added, so pages count from 0: menu.0.texels, then
        // menu.1.texels.
        pageNames.push_back(fmt::format("{}.{}.texels", a_name, pageNames.size()));
        WriteFile(a_folder / pageNames.back(), page.EncodeTexels());
        // For people to look at; the game does not read it.
        page.SavePng((a_folder / pageNames.back()).replace_extension(".png"));
    }
    // The names alone, one a line: the game learns from them which sheet has a picture, and reads no whole sheet for
    // it.
    std::string names;
    for (const Sheet::Sprite& sprite : a_sheet.m_sprites) names += sprite.m_name + "\n";
    WriteFile(a_folder / (a_name + ".names"), names);
    WriteFile(a_folder / (a_name + ".yaml"),
              fmt::format("pixelsPerUnit: {}\n{}pages: [{}]\nsprites:\n{}", a_sheet.m_pixelsPerUnit,
                          a_sheet.m_isShownSmall ? "shownSmall: true\n" : "", fmt::join(pageNames, ", "), spriteLines));
}

}  // namespace

// Palette and style files are read here and not in the job, so an unknown colour already throws
// while planning.
std::vector<Job> PlanAtlas(const fs::path& a_file, const fs::path& a_root) {
    const Palette palette(a_root / "palette.yaml");
    const fs::path stylesFile = a_root / "art" / "common.css";
    const std::string styles = fs::exists(stylesFile) ? palette.ReadWithColors(stylesFile) : "";
    const std::string text = palette.ReadWithColors(a_file);
    const std::string name = a_file.stem();
    const Lenders lenders(text, a_root / "art", palette, styles);
    // The inputs hold the text after the colours were put in, so a palette change bakes again just
    // the sheets that use the changed colour. The lambda copies all it needs, the lenders
    // included, because it runs after this function has returned.
    return {{
        .m_folder = "atlases",
        .m_name = name,
        .m_source = a_file,
        .m_inputs = fmt::format("{}\n{}\n{}{}", kRevision, styles, text, lenders.Inputs()),
        .m_bake = [=](const fs::path& a_results,
                      const fs::path&) { BakeAtlas(Sheet::Parse(a_file, text, styles, &lenders), name, a_results); },
    }};
}

}  // namespace baker
