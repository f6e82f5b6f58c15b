#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Reads single values of the save, and tells the log about those that the game cannot have written.
namespace SavedValue {

/// Names the key and its value: "The saved value Lives = 500 is out of range; 99 is used."
void Warn(std::string_view a_key, std::string_view a_fault, std::string_view a_outcome);
/// Warns of a value that the game replaces with one it can use, and counts it, so that the player can be told.
void Mend(std::string_view a_key, std::string_view a_fault, std::string_view a_outcome = "it is ignored");
/// How many values this run has replaced since it began.
int MendedCount();

// Each is empty for a key that is missing and, with a warning, for one that holds another type. Numbers come in the
// widest type of their kind, so that a value written elsewhere, beyond what an int or a float holds, can be clamped.
std::optional<std::int64_t> ReadWhole(std::string_view a_key);
std::optional<double> ReadReal(std::string_view a_key);
std::optional<std::string> ReadText(std::string_view a_key);

}  // namespace SavedValue
