#pragma once

#include <string_view>

/// The saved texts that name the inventory item worn of each kind.
namespace WornKeys {

inline constexpr std::string_view kCostume = "PRM_STR_WARED_COSTUME";
inline constexpr std::string_view kHairStyle = "PRM_STR_WARED_HAIRSTYLE";
inline constexpr std::string_view kGrass = "PRM_STR_WARED_GRASS";
inline constexpr std::string_view kSilhouette = "PRM_STR_WARED_SILHOUETTE";

}  // namespace WornKeys
