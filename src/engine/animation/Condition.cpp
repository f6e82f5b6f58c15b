/*
 * Turns text into a list of alternatives, each a list of terms, and tests them against the
 * parameters and the state's progress. One alternative is enough, but all its terms must hold, so
 * "and" binds tighter than "or". Terms keep parameter indexes rather than names, so a condition
 * must be tested against parameters declared in the same order as those it was parsed with.
 */
#include "engine/animation/Condition.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/Notation.h"

namespace engine {
namespace {

using Test = Condition::Test;

constexpr std::pair<std::string_view, Test> kComparisons[] = {{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                              {"<", Test::Less},    {"<=", Test::LessOrEqual},
                                                              {">", Test::Greater}, {">=", Test::GreaterOrEqual}};

size_t RequireParameter(std::string_view a_name, const AnimatorParameters& a_parameters) {
    if (const auto index = a_parameters.Find(a_name)) return *index;
    throw std::invalid_argument(fmt::format("'{}' is not among the params", a_name));
}

}  // namespace

// "end and Speed > 1 or Hit" becomes two alternatives, {end, Speed > 1} and {Hit}. Words gather in
// a term until "and" or "or" closes it. Empty text, or a connective with nothing before it, gives
// an empty term, which ParseTerm rejects.
Condition Condition::Parse(std::string_view a_text, const AnimatorParameters& a_parameters) {
    Condition condition;
    notation::Words term;
    const auto finishTerm = [&] {
        condition.m_alternatives.back().push_back(ParseTerm(term, a_parameters));
        term.clear();
    };
    for (const auto word : notation::Split(a_text, " \n")) {
        if (word != "and" && word != "or") {
            term.push_back(word);
            continue;
        }
        finishTerm();
        if (word == "or") condition.m_alternatives.emplace_back();
    }
    // No connective follows the last term, so it is closed here.
    finishTerm();
    return condition;
}

Condition::Term Condition::ParseTerm(std::span<const std::string_view> a_words,
                                     const AnimatorParameters& a_parameters) {
    const size_t count = a_words.size();
    if (count == 1 && a_words[0] == "end") return {Test::TimeReached, 0, 1};
    // A bare name asks for a value other than 0, which suits a trigger, since Fire latches it at 1
    // or more.
    if (count == 1) return {Test::NotEqual, RequireParameter(a_words[0], a_parameters), 0};
    if (count == 2 && a_words[0] == "not") return {Test::Equal, RequireParameter(a_words[1], a_parameters), 0};
    // The count is tested first because back() needs at least one word.
    if (const auto value = count > 1 ? notation::ToNumber(a_words.back()) : std::nullopt) {
        if (count == 2 && a_words[0] == "after") return {Test::TimeReached, 0, *value};
        for (const auto& [sign, test] : kComparisons) {
            if (count == 3 && a_words[1] == sign) return {test, RequireParameter(a_words[0], a_parameters), *value};
        }
    }
    throw std::invalid_argument(fmt::format("expected 'Name', 'not Name', 'Name == 1', 'end' or 'after .5', found '{}'",
                                            fmt::join(a_words, " ")));
}

bool Condition::Term::Holds(const AnimatorParameters& a_parameters, float a_normalizedTime) const {
    switch (m_test) {
        case Test::Equal: return a_parameters[m_parameter] == m_value;
        case Test::NotEqual: return a_parameters[m_parameter] != m_value;
        case Test::Less: return a_parameters[m_parameter] < m_value;
        case Test::LessOrEqual: return a_parameters[m_parameter] <= m_value;
        case Test::Greater: return a_parameters[m_parameter] > m_value;
        case Test::GreaterOrEqual: return a_parameters[m_parameter] >= m_value;
        case Test::TimeReached: return a_normalizedTime >= m_value;
    }
    return false;
}

const Condition::Alternative* Condition::FindHolding(const AnimatorParameters& a_parameters,
                                                     float a_normalizedTime) const {
    const auto holds = [&](const Term& a_term) { return a_term.Holds(a_parameters, a_normalizedTime); };
    for (const Alternative& alternative : m_alternatives) {
        // An empty list passes all_of, which is why a default-built condition, with its one empty
        // alternative, holds.
        if (std::ranges::all_of(alternative, holds)) return &alternative;
    }
    return nullptr;
}

bool Condition::Holds(const AnimatorParameters& a_parameters, float a_normalizedTime) const {
    return FindHolding(a_parameters, a_normalizedTime) != nullptr;
}

void Condition::ConsumeTriggers(AnimatorParameters& a_parameters, float a_normalizedTime) const {
    const Alternative* holding = FindHolding(a_parameters, a_normalizedTime);
    if (!holding) return;
    for (const Term& term : *holding) {
        // A time term stores 0 as its parameter although it reads none; without the first test it
        // could use up a trigger declared at index 0.
        if (term.m_test != Test::TimeReached && a_parameters.IsTrigger(term.m_parameter)) {
            a_parameters.Consume(term.m_parameter);
        }
    }
}

}  // namespace engine
