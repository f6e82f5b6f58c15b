#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace baker {

/// Where a set of rectangles lie on as few and as small pages as will hold them.
struct Packing {
    struct Place {
        int m_page = 0;
        glm::ivec2 m_corner{};
    };

    static Packing Of(const std::vector<glm::ivec2>& a_sizes);

    std::vector<glm::ivec2> m_pageSizes;
    std::vector<Place> m_places;  ///< In the order of the sizes.
};

}  // namespace baker
