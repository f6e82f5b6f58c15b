#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

/// Converts between dates and Unix seconds, the form in which every date is saved.
class KVO_DateTime {
public:
    /// A moment in time. It has no time zone: `ToLocal` gives the calendar that the player sees.
    using DateTime = std::chrono::sys_time<std::chrono::duration<double>>;

    static constexpr DateTime UnixEpoch{};

    static DateTime Now();
    static std::int64_t UnixNow() { return ToUnixTime(Now()); }

    /// Drops the fraction of a second, toward zero.
    static std::int64_t ToUnixTime(DateTime a_dateTime);
    static DateTime FromUnixTime(std::int64_t a_seconds);
    static std::tm ToLocal(DateTime a_dateTime);

    // Sums of Unix seconds stop at the ends of 64 bits: a damaged save can hold any date, the extreme ones too.
    /// `a_later` − `a_earlier`.
    static std::int64_t SecondsBetween(std::int64_t a_earlier, std::int64_t a_later);
    /// `a_seconds` + `a_more`.
    static std::int64_t AddSeconds(std::int64_t a_seconds, std::int64_t a_more);
};
