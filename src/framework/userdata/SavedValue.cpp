#include "framework/userdata/SavedValue.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace {

engine::RunStatic<int> s_mendedCount{0};

}  // namespace

void SavedValue::Warn(std::string_view a_key, std::string_view a_fault, std::string_view a_outcome) {
    const engine::Preferences::Value& stored = *engine::Preferences::Instance().Find(a_key);
    const std::string shown = std::visit([](const auto& a_value) { return fmt::format("{}", a_value); }, stored);
    const char* quote = std::holds_alternative<std::string>(stored) ? "\"" : "";
    engine::Log::Warning("The saved value {} = {}{:.40}{} is {}; {}.", a_key, quote, shown, quote, a_fault, a_outcome);
}

void SavedValue::Mend(std::string_view a_key, std::string_view a_fault, std::string_view a_outcome) {
    Warn(a_key, a_fault, a_outcome);
    ++*s_mendedCount;
}

int SavedValue::MendedCount() {
    return *s_mendedCount;
}
