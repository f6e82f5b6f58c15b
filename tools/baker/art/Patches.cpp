#include "baker/art/Patches.h"

#include <algorithm>

namespace baker {
namespace {

/// A power of two, so that neighbouring patches meet exactly in floating point.
constexpr int kCells = 16;
constexpr int kLeastTexels = 160 * 160;
constexpr float kMostCoveredShare = 0.85f;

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

}  // namespace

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
