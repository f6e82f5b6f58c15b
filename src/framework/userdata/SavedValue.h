#pragma once

#include <optional>
#include <string_view>

#include "engine/services/Preferences.h"

/// Reads single values of the save, and tells the log about those that the game cannot have written.
namespace SavedValue {

/// Names the key and its value: "The saved value Lives = 500 is out of range; 99 is used."
void Warn(std::string_view a_key, std::string_view a_fault, std::string_view a_outcome);
/// Warns of a value that the game replaces with one it can use, and counts it, so that the player can be told.
void Mend(std::string_view a_key, std::string_view a_fault, std::string_view a_outcome = "it is ignored");
/// How many values this run has replaced since it began.
int MendedCount();

/// Empty for a key that is missing and, with a warning, for one that holds another type.
template <class T>
std::optional<T> Read(std::string_view a_key) {
    const engine::Preferences::Value* stored = engine::Preferences::Instance().Find(a_key);
    if (!stored) return std::nullopt;
    if (const T* value = std::get_if<T>(stored)) return *value;
    Mend(a_key, "of the wrong type");
    return std::nullopt;
}

}  // namespace SavedValue
