#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/graphics/Texture.h"

namespace engine {

class DataNode;
struct LoadContext;

/// A colour of opaque art that changes only from top to bottom, at a height given as a share of the art from the
/// bottom.
struct ArtBand {
    float m_at = 0;
    Color m_color;
};

/// Where a picture lies in its atlas, and its measures.
struct ArtInfo {
    /// `sheet/name`.
    std::string m_name;
    /// Null for plain colour.
    Texture* m_texture = nullptr;
    UvRect m_uv;
    /// In units: art pixels over the sheet's pixels per unit.
    Vec2 m_size{1, 1};
    /// 0..1 from the bottom left.
    Vec2 m_pivot{0.5f, 0.5f};
    /// The nine-slice border in units, at the left and bottom, and at the right and top.
    Vec2 m_lowBorder{0, 0};
    Vec2 m_highBorder{0, 0};
    bool m_isOpaque = false;
    /// The shares of a large picture in which anything is visible; empty stands for all of it.
    std::vector<Rect> m_patches;
    /// For art that is the same across every row: its colours from the bottom up, which blended from one to the next
    /// give its picture. Empty for other art.
    std::vector<ArtBand> m_bands;
};

/// A handle to one named picture, or to none. It keeps the picture's atlas loaded. In data it is the name.
class SpriteArt {
public:
    /// Reading one loads its sheet.
    static constexpr bool kIsLoadedAhead = true;

    SpriteArt() = default;

    /// By `sheet/name` or by a bare name that only one sheet has. Empty when there is no such picture.
    static SpriteArt Find(std::string_view a_name);
    /// Plain white, one unit square: the picture named `solid`.
    static SpriteArt Solid();
    /// The pictures of a sheet whose names begin alike, given as `sheet/prefix`, in natural order (2 before 10).
    static std::vector<SpriteArt> FindAll(std::string_view a_prefix);

    void ReadData(const DataNode& a_data, const LoadContext&);

    explicit operator bool() const { return m_info != nullptr; }
    const ArtInfo& operator*() const { return *m_info; }
    const ArtInfo* operator->() const { return m_info.get(); }
    bool operator==(const SpriteArt&) const = default;

private:
    static SpriteArt InSheet(std::string_view a_sheet, std::string_view a_name);

    explicit SpriteArt(std::shared_ptr<const ArtInfo> a_info) : m_info(std::move(a_info)) {}

    std::shared_ptr<const ArtInfo> m_info;
};

}  // namespace engine
