#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/SpriteArt.h"

namespace engine {

class DataNode;

/// One baked sheet of art: its pages and where each picture lies in them.
class Atlas {
public:
    static constexpr std::string_view kKind = "atlases";

    using Pictures = std::map<std::string, ArtInfo, std::less<>>;

    /// Null when there is no such sheet. It stays loaded until assets are unloaded with no art of it in use.
    static std::shared_ptr<const Atlas> Load(std::string_view a_sheet);

    explicit Atlas(std::string_view a_sheet);

    const Pictures& AllPictures() const { return m_pictures; }

private:
    ArtInfo ReadPicture(const DataNode& a_data, float a_pixelsPerUnit) const;

    std::vector<std::unique_ptr<FileTexture>> m_pages;
    Pictures m_pictures;
};

}  // namespace engine
