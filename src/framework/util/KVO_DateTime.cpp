/*
 * Moves between a count of seconds held as a double and the whole 64-bit seconds that are saved.
 * The sums work on whole seconds alone and stop at the limits instead of wrapping.
 */
#include "framework/util/KVO_DateTime.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"

KVO_DateTime::DateTime KVO_DateTime::Now() {
    return UnixEpoch + DateTime::duration(engine::Clock::UnixTime());
}

std::int64_t KVO_DateTime::ToUnixTime(DateTime a_dateTime) {
    // The largest saved dates round up, as doubles, to just beyond what 64 bits hold.
    constexpr double kLimit = 9.2e18;
    // The clamp has to come before the cast, because casting a double outside the 64-bit range is
    // undefined.
    return static_cast<std::int64_t>(std::clamp((a_dateTime - UnixEpoch).count(), -kLimit, kLimit));
}

KVO_DateTime::DateTime KVO_DateTime::FromUnixTime(std::int64_t a_seconds) {
    return UnixEpoch + DateTime::duration(static_cast<double>(a_seconds));
}

std::tm KVO_DateTime::ToLocal(DateTime a_dateTime) {
    const std::time_t seconds = ToUnixTime(a_dateTime);
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

std::int64_t KVO_DateTime::SecondsBetween(std::int64_t a_earlier, std::int64_t a_later) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a_later, a_earlier, &difference)) return difference;
    // The order of the operands tells which end was passed: -2 minus the 64-bit maximum is too
    // low, so the minimum comes back.
    return a_later < a_earlier ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int64_t KVO_DateTime::AddSeconds(std::int64_t a_seconds, std::int64_t a_more) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a_seconds, a_more, &sum)) return sum;
    return a_more < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}
