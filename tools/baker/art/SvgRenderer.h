#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "baker/art/Image.h"

struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier): librsvg names its handle so

namespace baker {

/// Draws single elements of an SVG document.
class SvgRenderer {
public:
    explicit SvgRenderer(const std::string& a_document);
    SvgRenderer(const SvgRenderer&) = delete;
    ~SvgRenderer();

    Image Draw(const std::string& a_elementId, glm::ivec2 a_size) const;

private:
    _RsvgHandle* m_handle;
};

}  // namespace baker
