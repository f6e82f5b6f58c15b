/*
 * Hands out stored values by type and keeps the run's count of replaced ones. The three readers
 * share ReadAs, which passes a value of an unexpected type to Mend; that logs it through Warn and
 * raises the count from which SaveTrouble chooses its message.
 */
#include "framework/userdata/SavedValue.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/services/Preferences.h"

using engine::Preferences;

namespace {

engine::RunStatic<int> s_mendedCount{0};

/// The stored value when it is one of the given types.
template <class Wanted, class... Accepted>
std::optional<Wanted> ReadAs(std::string_view a_key) {
    const Preferences::Value* stored = Preferences::Instance().Find(a_key);
    if (!stored) return std::nullopt;
    // A stored value has one type, so at most one accepted type matches. A float read through
    // ReadWhole matches none and is mended, not converted.
    std::optional<Wanted> value;
    ((std::holds_alternative<Accepted>(*stored) ? void(value = std::get<Accepted>(*stored)) : void()), ...);
    if (!value) SavedValue::Mend(a_key, "of the wrong type");
    return value;
}

}  // namespace

void SavedValue::Warn(std::string_view a_key, std::string_view a_fault, std::string_view a_outcome) {
    // The key must be in the store, as its value is read without a check. ReadAs meets this by
    // returning early for a missing key.
    const Preferences::Value& stored = *Preferences::Instance().Find(a_key);
    const std::string shown = std::visit([](const auto& a_value) { return fmt::format("{}", a_value); }, stored);
    const char* quote = std::holds_alternative<std::string>(stored) ? "\"" : "";
    // At most 40 characters of the value are logged, and only text is put in quotes.
    engine::Log::Warning("The saved value {} = {}{:.40}{} is {}; {}.", a_key, quote, shown, quote, a_fault, a_outcome);
}

void SavedValue::Mend(std::string_view a_key, std::string_view a_fault, std::string_view a_outcome) {
    Warn(a_key, a_fault, a_outcome);
    ++*s_mendedCount;
}

int SavedValue::MendedCount() {
    return *s_mendedCount;
}

std::optional<std::int64_t> SavedValue::ReadWhole(std::string_view a_key) {
    return ReadAs<std::int64_t, int, std::int64_t>(a_key);
}

std::optional<double> SavedValue::ReadReal(std::string_view a_key) {
    return ReadAs<double, float, double>(a_key);
}

std::optional<std::string> SavedValue::ReadText(std::string_view a_key) {
    return ReadAs<std::string, std::string>(a_key);
}
