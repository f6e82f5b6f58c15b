#include "framework/userdata/SavedValue.h"

#include "engine/core/Log.h"

void SavedValue::Warn(std::string_view a_key, std::string_view a_fault, std::string_view a_outcome) {
    const engine::Preferences::Value& stored = *engine::Preferences::Instance().Find(a_key);
    const std::string shown = std::visit([](const auto& a_value) { return fmt::format("{}", a_value); }, stored);
    const char* quote = std::holds_alternative<std::string>(stored) ? "\"" : "";
    engine::Log::Warning("The saved value {} = {}{:.40}{} is {}; {}.", a_key, quote, shown, quote, a_fault, a_outcome);
}
