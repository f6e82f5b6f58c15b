#pragma once

#include <string_view>

namespace engine {

/// Tells a process that measures this one from outside when the moments it times have come: the end of the first
/// frame, or of a developer's tour. Only when SORUNA_REPORT_FD names an open file descriptor; a player's game has
/// none, and reports nothing. Each moment is one line, its name and the steady clock's nanoseconds, a clock that
/// every process on the machine shares, so that the measuring one can count from before it started this one.
void ReportMoment(std::string_view a_name);

}  // namespace engine
