#pragma once

/// Easing curves over 0..1. Values outside that range are not clamped.
class KVO_Interp {
public:
    static constexpr float EaseIn(float a_t) { return a_t * a_t; }
    static constexpr float EaseOut(float a_t) { return 1 - (1 - a_t) * (1 - a_t); }
    static constexpr float EaseInOut(float a_t) { return a_t * 3 * a_t + a_t * -2 * a_t * a_t; }
};
