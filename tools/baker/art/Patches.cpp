#include "baker/art/Patches.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace baker {
namespace {

/// A power of two, so that neighbouring patches meet exactly in floating point.
constexpr int kCells = 16;
constexpr int kLeastTexels = 160 * 160;
constexpr float kMostCoveredShare = 0.85f;

/// A band's colours may stray this far, in 8-bit steps, from a straight blend between its ends: the rounding of the
/// picture's own texels.
constexpr float kBandSlack = 1.0f;
/// Shorter art is drawn small, where leaving its atlas's texture for a draw call of its own costs more than it saves.
constexpr int kLeastBandRows = 64;

/// Counts a rim of one texel too, which filtering reaches.
bool IsCellVisible(const Image& a_image, int a_column, int a_rowFromBottom) {
    const int row = kCells - 1 - a_rowFromBottom;
    const int lastX = std::min(a_image.Width() - 1, (a_column + 1) * a_image.Width() / kCells + 1);
    const int lastY = std::min(a_image.Height() - 1, (row + 1) * a_image.Height() / kCells + 1);
    for (int y = std::max(0, row * a_image.Height() / kCells - 1); y <= lastY; ++y) {
        for (int x = std::max(0, a_column * a_image.Width() / kCells - 1); x <= lastX; ++x) {
            if (a_image.At(x, y).m_alpha != 0) return true;
        }
    }
    return false;
}

/// Adds a run of cells, as more height for the patch right below it when that is just as wide.
void AddRun(std::vector<glm::vec4>& a_patches, const glm::vec4& a_run) {
    const auto below = std::ranges::find_if(a_patches, [&](const glm::vec4& a_patch) {
        return a_patch.x == a_run.x && a_patch.z == a_run.z && a_patch.y + a_patch.w == a_run.y;
    });
    if (below == a_patches.end()) return a_patches.push_back(a_run);
    below->w += a_run.w;
}

glm::vec3 ColourOf(const Image::Texel& a_texel) {
    return {a_texel.m_red, a_texel.m_green, a_texel.m_blue};
}

bool IsSameAcross(const Image& a_image, int a_row) {
    const glm::vec3 first = ColourOf(a_image.At(0, a_row));
    for (int x = 1; x < a_image.Width(); ++x) {
        if (ColourOf(a_image.At(x, a_row)) != first) return false;
    }
    return true;
}

/// The rows between two are a straight blend of theirs, within the rounding.
bool IsStraight(const Image& a_image, int a_from, int a_to) {
    const glm::vec3 from = ColourOf(a_image.At(0, a_from));
    const glm::vec3 to = ColourOf(a_image.At(0, a_to));
    for (int row = a_from + 1; row < a_to; ++row) {
        const glm::vec3 straight = from + (to - from) * (static_cast<float>(row - a_from) / (a_to - a_from));
        const glm::vec3 off = glm::abs(ColourOf(a_image.At(0, row)) - straight);
        if (std::max({off.x, off.y, off.z}) > kBandSlack) return false;
    }
    return true;
}

}  // namespace

std::vector<glm::vec4> FindBands(const Image& a_image) {
    const int rows = a_image.Height();
    if (rows < kLeastBandRows || !a_image.IsOpaque()) return {};
    for (int row = 0; row < rows; ++row) {
        if (!IsSameAcross(a_image, row)) return {};
    }
    const auto bandAt = [&](int a_row) {
        return glm::vec4((static_cast<float>(rows - a_row) - 0.5f) / static_cast<float>(rows),
                         ColourOf(a_image.At(0, a_row)));
    };
    std::vector<glm::vec4> bands{bandAt(0)};
    for (int from = 0; from < rows - 1;) {
        int to = from + 1;
        while (to + 1 < rows && IsStraight(a_image, from, to + 1)) ++to;
        bands.push_back(bandAt(to));
        from = to;
    }
    std::ranges::reverse(bands);
    return bands;
}

std::vector<glm::vec4> FindPatches(const Image& a_image) {
    if (a_image.Width() * a_image.Height() < kLeastTexels) return {};
    std::vector<glm::vec4> patches;
    int covered = 0;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const int first = column;
            while (column < kCells && IsCellVisible(a_image, column, row)) ++column;
            if (column > first) AddRun(patches, glm::vec4(first, row, column - first, 1) / float{kCells});
            covered += column - first;
        }
    }
    return static_cast<float>(covered) <= kMostCoveredShare * kCells * kCells ? patches : std::vector<glm::vec4>();
}

}  // namespace baker
