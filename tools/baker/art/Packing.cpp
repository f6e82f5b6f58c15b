/*
 * Places rectangles on pages one page at a time. Each round tries to fit all waiting rectangles at
 * a range of page widths, keeps the best attempt and carries what did not fit over to the next
 * page. Rectangles keep their original index as id, since the waiting list shrinks from round to
 * round.
 */
#include "baker/art/Packing.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <glm/common.hpp>

namespace baker {

namespace {

constexpr int kUsualPageSide = 2048;
constexpr int kWidthStep = 32;

/// One attempt at filling a page.
struct Page {
    std::vector<stbrp_rect> m_rects;
    glm::ivec2 m_size{};
    long m_filledArea = 0;

    // More filled area comes first, as it leaves less for later pages; the smaller page decides
    // only between equals.
    bool IsBetterThan(const Page& a_other) const {
        if (m_filledArea != a_other.m_filledArea) return m_filledArea > a_other.m_filledArea;
        return m_size.x * m_size.y < a_other.m_size.x * a_other.m_size.y;
    }
};

Page Fill(std::vector<stbrp_rect> a_rects, int a_width, int a_height) {
    stbrp_context context;
    // One node for each column of width, which stb_rect_pack needs to be sure of not running out.
    std::vector<stbrp_node> nodes(a_width);
    stbrp_init_target(&context, a_width, a_height, nodes.data(), a_width);
    stbrp_pack_rects(&context, a_rects.data(), static_cast<int>(a_rects.size()));

    Page page{.m_rects = std::move(a_rects)};
    for (const stbrp_rect& rect : page.m_rects) {
        if (!rect.was_packed) continue;
        // The page shrinks to the furthest edges in use: rectangles that reach 900 by 500 give
        // that size, whatever the target was.
        page.m_size = glm::max(page.m_size, {rect.x + rect.w, rect.y + rect.h});
        page.m_filledArea += rect.w * rect.h;
    }
    return page;
}

Page FillTightly(const std::vector<stbrp_rect>& a_rects) {
    glm::ivec2 limit(kUsualPageSide);
    // An oversized rectangle raises the limit, so at full width each one fits on an empty page.
    // Every round therefore places something, and the loop in Of comes to an end.
    for (const stbrp_rect& rect : a_rects) limit = glm::max(limit, {rect.w, rect.h});

    Page best;
    for (int width = limit.x; width > 0; width -= kWidthStep) {
        Page page = Fill(a_rects, width, limit.y);
        if (page.IsBetterThan(best)) best = std::move(page);
    }
    return best;
}

}  // namespace

Packing Packing::Of(const std::vector<glm::ivec2>& a_sizes) {
    std::vector<stbrp_rect> waiting(a_sizes.size());
    for (size_t i = 0; i < a_sizes.size(); ++i) {
        waiting[i].id = static_cast<int>(i);
        waiting[i].w = a_sizes[i].x;
        waiting[i].h = a_sizes[i].y;
    }

    Packing packing;
    packing.m_places.resize(a_sizes.size());
    while (!waiting.empty()) {
        const Page page = FillTightly(waiting);
        waiting.clear();
        for (const stbrp_rect& rect : page.m_rects) {
            if (rect.was_packed) {
                // The page's size is added only after this loop, so the count of sizes so far is
                // this page's index.
                packing.m_places[rect.id] = {static_cast<int>(packing.m_pageSizes.size()), {rect.x, rect.y}};
            } else {
                waiting.push_back(rect);
            }
        }
        packing.m_pageSizes.push_back(page.m_size);
    }
    return packing;
}

}  // namespace baker
