#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Easing.h"

namespace engine {

/// What a value means depends on the property it is written to, so a key keeps every reading that its text allows.
struct CurveKey {
    float m_time = 0;
    Easing m_easing;
    std::string m_text;
    glm::vec4 m_numbers{0};
    int m_numberCount = 0;
    std::optional<glm::vec4> m_color;
    std::optional<bool> m_flag;
};

struct Wave {
    float At(double a_seconds) const;

    float m_centre = 0;
    float m_amplitude = 0;
    float m_period = 1;
    float m_phase = 0;
};

/// A value over time, read from one line: eased keys, a constant or a wave.
struct Curve {
    /// The two keys around a moment, and the eased share of the way between them.
    struct Span {
        const CurveKey* m_from;
        const CurveKey* m_to;
        float m_share;
    };

    /// A wave given by its amplitude alone swings about a_neutral. Throws std::invalid_argument.
    static Curve Parse(std::string_view a_text, Easing a_defaultEasing, float a_neutral);

    /// Not for waves.
    Span SpanAt(float a_time) const;

    std::vector<CurveKey> m_keys;
    std::optional<Wave> m_wave;
};

}  // namespace engine
