/*
 * Parses easing names and maps progress to an eased share. EaseIn holds each shape in its "in"
 * form, and the call operator derives the other sides by mirroring it, so a new named shape needs
 * a formula there and an entry in kShapes.
 */
#include "engine/animation/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

using Shape = Easing::Shape;
using Side = Easing::Side;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.7f;
// The extra quarter swing makes the sine end on 1, as sin(6.5 pi) = 1, so Elastic arrives at the
// full share.
constexpr float kElasticSwings = 3.25f;

// "inOut" comes first because "in" is a prefix of it.
constexpr std::pair<std::string_view, Side> kSides[] = {{"inOut", Side::InOut}, {"in", Side::In}, {"out", Side::Out}};
constexpr std::pair<std::string_view, Shape> kShapes[] = {
    {"Sine", Shape::Sine}, {"Quad", Shape::Quad},       {"Cubic", Shape::Cubic},  {"Expo", Shape::Expo},
    {"Back", Shape::Back}, {"Elastic", Shape::Elastic}, {"Bounce", Shape::Bounce}};

/// Rises from exactly 0 to exactly 1, doubling ten times on the way.
float Exponential(float a_t) {
    return (std::exp2(10 * a_t) - 1) / 1023;
}

/// Arcs of a ball under one gravity, each twice as long as the last, ending at the top of the fourth.
float Bounces(float a_t) {
    float start = 0;
    float halfWidth = 1.0f / 22;
    // Skips the arcs already passed. In units of 1/22, progress .5 is 11: the arcs from 0 and 2
    // are over, the one from 6 has half width 4, and the result is (16 - 1) / 64, about .23.
    while (a_t > start + 2 * halfWidth) {
        start += 2 * halfWidth;
        halfWidth *= 2;
    }
    constexpr float kLastHalfWidth = 8.0f / 22;
    const float fromTop = a_t - start - halfWidth;
    return (halfWidth * halfWidth - fromTop * fromTop) / (kLastHalfWidth * kLastHalfWidth);
}

float EaseIn(Shape a_shape, float a_t) {
    switch (a_shape) {
        case Shape::Linear: return a_t;
        case Shape::Step: return 0;
        case Shape::Sine: return 1 - std::cos(a_t * kPi / 2);
        case Shape::Quad: return a_t * a_t;
        case Shape::Cubic: return a_t * a_t * a_t;
        case Shape::Expo: return Exponential(a_t);
        // Stays below 0 until about .63, which is the pull back before the move; at .5 it gives
        // -.0875.
        case Shape::Back: return a_t * a_t * (a_t + kBackOvershoot * (a_t - 1));
        case Shape::Elastic: return Exponential(a_t) * std::sin(a_t * kElasticSwings * 2 * kPi);
        case Shape::Bounce: return Bounces(a_t);
    }
    return a_t;
}

}  // namespace

std::optional<Easing> Easing::Parse(std::string_view a_name) {
    if (a_name == "linear") return Easing{};
    if (a_name == "step") return Easing{Shape::Step, Side::In};
    if (a_name == "smooth") return Easing{Shape::Sine, Side::InOut};
    for (const auto& [prefix, side] : kSides) {
        if (!a_name.starts_with(prefix)) continue;
        for (const auto& [suffix, shape] : kShapes) {
            if (a_name.substr(prefix.size()) == suffix) return Easing{shape, side};
        }
    }
    return std::nullopt;
}

float Easing::operator()(float a_progress) const {
    if (a_progress <= 0) return 0;
    // Step's EaseIn is 0 throughout, so its jump to 1 comes from this line.
    if (a_progress >= 1) return 1;
    if (m_side == Side::In) return EaseIn(m_shape, a_progress);
    if (m_side == Side::Out) return 1 - EaseIn(m_shape, 1 - a_progress);
    // Squeezes the curve into the first half and mirrors it in the second: Quad gives .125 at .25
    // and .875 at .75.
    return a_progress < 0.5f ? EaseIn(m_shape, 2 * a_progress) / 2 : 1 - EaseIn(m_shape, 2 - 2 * a_progress) / 2;
}

}  // namespace engine
