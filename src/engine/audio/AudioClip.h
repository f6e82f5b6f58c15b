#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A baked tune or sound effect, known by the name of its score or recipe.
struct AudioClip {
    /// Null when there is no such clip. Reads no samples, so it is cheap.
    static std::shared_ptr<const AudioClip> Find(std::string_view a_name);

    std::string m_name;
    std::filesystem::path m_file;
    double m_seconds = 0.0;
    bool m_isStreamed = false;  ///< Music is decoded as it plays; effects are held whole.
};

}  // namespace engine
