#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Maps progress from 0 to 1 onto a share of the way. Back and Elastic overshoot.
struct Easing {
    enum class Shape : std::uint8_t { Linear, Step, Sine, Quad, Cubic, Expo, Back, Elastic, Bounce };
    enum class Side : std::uint8_t { In, Out, InOut };

    /// Reads "linear", "smooth", "step", "outBack", "inOutQuad" and so on.
    static std::optional<Easing> Parse(std::string_view a_name);

    float operator()(float a_progress) const;

    Shape m_shape = Shape::Linear;
    Side m_side = Side::In;
};

}  // namespace engine
