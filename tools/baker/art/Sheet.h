#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace baker {

class Lenders;

/// An SVG file of sprites, checked and rewritten into a document from which each can be drawn on its own.
struct Sheet {
    struct Sprite {
        std::string m_name;
        std::string m_elementId;  ///< The element of `document` that draws it over (0, 0) to `texels`.
        glm::ivec2 m_texels{};
        glm::vec2 m_size{};
        glm::vec2 m_pivot{0.5f};
        glm::vec4 m_border{};
    };

    /// Takes the file's text, and the styles that go before its own, with their colours already filled in.
    static Sheet Parse(const std::filesystem::path& a_file, const std::string& a_text, const std::string& a_styles,
                       const Lenders* a_lenders);

    float m_pixelsPerUnit = 1.0f;
    bool m_isShownSmall = false;
    std::vector<Sprite> m_sprites;
    std::string m_document;
};

}  // namespace baker
