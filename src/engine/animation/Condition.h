#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorParameters;

/// A test on an animator's parameters and its state's progress, such as "end and Speed > 1 or Hit".
class Condition {
public:
    /// Throws std::invalid_argument.
    static Condition Parse(std::string_view a_text, const AnimatorParameters& a_parameters);

    /// An empty condition always holds.
    bool Holds(const AnimatorParameters& a_parameters, float a_normalizedTime) const;

    /// Uses up the triggers of the first alternative that holds.
    void ConsumeTriggers(AnimatorParameters& a_parameters, float a_normalizedTime) const;

    enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, TimeReached };

private:
    struct Term {
        bool Holds(const AnimatorParameters& a_parameters, float a_normalizedTime) const;

        Test m_test;
        size_t m_parameter;
        float m_value;
    };
    using Alternative = std::vector<Term>;

    static Term ParseTerm(std::span<const std::string_view> a_words, const AnimatorParameters& a_parameters);
    const Alternative* FindHolding(const AnimatorParameters& a_parameters, float a_normalizedTime) const;

    std::vector<Alternative> m_alternatives{1};
};

}  // namespace engine
