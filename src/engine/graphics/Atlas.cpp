/*
 * Builds a sheet of pictures from its data: the constructor opens the pages, then ReadPicture
 * turns each entry into an ArtInfo that points at one of them. Sizes and borders are divided by
 * pixelsPerUnit on the way. Data that breaks a rule is reported through Fail on the node
 * concerned.
 */
#include "engine/graphics/Atlas.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Codec.h"

namespace engine {

std::shared_ptr<const Atlas> Atlas::Load(std::string_view a_sheet) {
    if (!Assets().Exists(kKind, a_sheet)) return nullptr;
    return Assets().Cached<const Atlas>(a_sheet, [&] { return std::make_shared<Atlas>(a_sheet); });
}

Atlas::Atlas(std::string_view a_sheet) {
    const DataNode data = Assets().Read(kKind, a_sheet);
    for (const DataNode& page : data.Require("pages").AsList()) {
        // Pages come before pictures, as ReadPicture checks its index against them and hands out
        // plain pointers, which last only as long as this Atlas.
        m_pages.push_back(std::make_unique<FileTexture>(Assets().FindFile(kKind, page.AsString())));
        if (!m_pages.back()->IsReadable()) page.Fail("the page '" + page.AsString() + "' cannot be read");
        if (data.Find("shownSmall")) m_pages.back()->KeepHalfSize();
    }
    const float pixelsPerUnit = data.Require("pixelsPerUnit").AsFloat();
    for (const DataNode& picture : data.Require("sprites").AsMap()) {
        ArtInfo& info = m_pictures[picture.Key()] = ReadPicture(picture, pixelsPerUnit);
        // Set last, as the assignment above replaces the whole entry.
        info.m_name = std::string(a_sheet) + "/" + picture.Key();
    }
}

ArtInfo Atlas::ReadPicture(const DataNode& a_data, float a_pixelsPerUnit) const {
    // A negative page wraps to a huge index, so the check below refuses it too.
    const auto page = static_cast<size_t>(a_data.Require("page").AsInt());
    if (page >= m_pages.size()) a_data.Fail("there is no such page");
    const auto rect = ReadAs<Rect>(a_data.Require("rect"));
    ArtInfo info;
    info.m_texture = m_pages[page].get();
    info.m_uv = info.m_texture->UvOf(rect.m_min, rect.m_size);
    info.m_size = ReadAs<Vec2>(a_data.Require("size")) / a_pixelsPerUnit;
    if (const DataNode* pivot = a_data.Find("pivot")) info.m_pivot = ReadAs<Vec2>(*pivot);
    if (const DataNode* opaque = a_data.Find("opaque")) info.m_isOpaque = opaque->AsBool();
    if (const DataNode* patches = a_data.Find("patches")) info.m_patches = ReadAs<std::vector<Rect>>(*patches);
    if (const DataNode* bands = a_data.Find("bands")) {
        for (const auto& [at, red, green, blue] : ReadAs<std::vector<std::array<float, 4>>>(*bands)) {
            // An equal position fails as well as a lower one.
            if (!info.m_bands.empty() && at <= info.m_bands.back().m_at) bands->Fail("the bands must rise");
            info.m_bands.push_back({at, Color{red, green, blue, 255} * (1 / 255.0f)});
        }
    }
    if (const DataNode* border = a_data.Find("border")) {
        const auto [left, top, right, bottom] = ReadAs<std::array<float, 4>>(*border);
        // The list runs left, top, right, bottom: 10, 20, 30, 40 at 10 pixels per unit give low
        // (1, 4) and high (3, 2).
        info.m_lowBorder = Vec2(left, bottom) / a_pixelsPerUnit;
        info.m_highBorder = Vec2(right, top) / a_pixelsPerUnit;
    }
    return info;
}

}  // namespace engine
