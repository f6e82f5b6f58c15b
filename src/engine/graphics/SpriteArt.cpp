/*
 * Turns picture names from data into handles that share ownership of their atlas. A name with a
 * slash goes straight to its sheet; a bare one goes through an index of names over all sheets,
 * built from name lists where they are current and from the sheets themselves otherwise.
 */
#include "engine/graphics/SpriteArt.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/AssetStore.h"
#include "engine/core/RunLocal.h"
#include "engine/graphics/Atlas.h"

namespace engine {
namespace {

constexpr std::string_view kSolidName = "solid";
constexpr const char* kListExtension = ".names";

/// Which sheets have a picture of each bare name.
struct BareNames {
    BareNames() {
        for (const std::string& sheet : Assets().Names(Atlas::kKind)) {
            if (AddListed(sheet)) continue;
            for (const auto& picture : Atlas::Load(sheet)->AllPictures()) m_sheets.emplace(picture.first, sheet);
        }
    }

    /// The baker writes a sheet's names beside it, one a line, so that finding a bare name reads no whole sheet, and
    /// a launch reads only the sheets that it draws. A list from another folder than its sheet's is out of date.
    bool AddListed(const std::string& a_sheet) {
        const std::string list = Assets().FindFile(Atlas::kKind, a_sheet + kListExtension);
        const std::string sheet = Assets().FindFile(Atlas::kKind, a_sheet + ".yaml");
        if (list.empty() || std::filesystem::path(list).parent_path() != std::filesystem::path(sheet).parent_path()) {
            return false;
        }
        std::ifstream file(list);
        for (std::string name; std::getline(file, name);) {
            if (!name.empty()) m_sheets.emplace(std::move(name), a_sheet);
        }
        return true;
    }

    // A name found in several sheets keeps an entry for each, which is how a lookup tells an
    // ambiguous name from a missing one.
    std::multimap<std::string, std::string, std::less<>> m_sheets;
};

}  // namespace

SpriteArt SpriteArt::Solid() {
    // One shared record, so that handles to it compare equal, as they compare by pointer.
    static const auto s_solid = [] {
        auto info = std::make_shared<ArtInfo>();
        info->m_name = kSolidName;
        return info;
    }();
    return SpriteArt(s_solid);
}

SpriteArt SpriteArt::Find(std::string_view a_name) {
    if (a_name.empty()) return {};
    if (a_name == kSolidName) return Solid();
    const size_t slash = a_name.find('/');
    if (slash != std::string_view::npos) return InSheet(a_name.substr(0, slash), a_name.substr(slash + 1));
    const auto& sheets = RunLocal<BareNames>().m_sheets;
    // A name in two sheets counts 2 and gives an empty handle instead of an arbitrary pick.
    return sheets.count(a_name) == 1 ? InSheet(sheets.find(a_name)->second, a_name) : SpriteArt();
}

SpriteArt SpriteArt::InSheet(std::string_view a_sheet, std::string_view a_name) {
    const std::shared_ptr<const Atlas> atlas = Atlas::Load(a_sheet);
    if (!atlas) return {};
    const auto found = atlas->AllPictures().find(a_name);
    // The handle points at the one picture but shares ownership of the whole atlas, so the record
    // stays valid as long as the handle.
    return found == atlas->AllPictures().end() ? SpriteArt() : SpriteArt({atlas, &found->second});
}

std::vector<SpriteArt> SpriteArt::FindAll(std::string_view a_prefix) {
    std::vector<SpriteArt> all;
    // Without a slash the whole prefix is taken as the sheet's name.
    const std::shared_ptr<const Atlas> atlas = Atlas::Load(a_prefix.substr(0, a_prefix.find('/')));
    if (!atlas) return all;
    for (const auto& [name, info] : atlas->AllPictures()) {
        if (info.m_name.starts_with(a_prefix)) all.push_back(SpriteArt({atlas, &info}));
    }
    // Putting shorter names first places sheet/run2 before sheet/run10; equal lengths keep the
    // atlas's order.
    std::ranges::stable_sort(all, {}, [](const SpriteArt& a_art) { return a_art->m_name.size(); });
    return all;
}

void SpriteArt::ReadData(const DataNode& a_data, const LoadContext&) {
    const std::string& name = a_data.AsString();
    *this = Find(name);
    // An empty name means no picture and is no error.
    if (*this || name.empty()) return;
    a_data.Fail(RunLocal<BareNames>().m_sheets.contains(name)
                    ? "several sheets have a sprite '" + name + "': write it as sheet/name"
                    : "there is no sprite '" + name + "'");
}

}  // namespace engine
