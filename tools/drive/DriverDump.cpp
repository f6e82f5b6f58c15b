/*
 * Writes the state of the running game as one JSON object: the active scene, the texts and
 * tappables that ScreenSurvey finds, and the saved preferences. Dump turns each entry into JSON
 * first, by the ToJson that fits its type, and then sets the lists into the outer frame.
 */
#include <fmt/format.h>

#include "drive/Driver.h"
#include "drive/Json.h"
#include "engine/core/World.h"
#include "engine/graphics/Screen.h"
#include "engine/services/Preferences.h"

using namespace engine;

namespace {

std::string ToJson(const ScreenSurvey::Tappable& a_tappable) {
    const Rect& rect = a_tappable.m_rect;
    // The window's top left corner is the rectangle's least x with its greatest y. The size is the
    // opposite corner less this one, taken after both are in window units.
    const Vec2 topLeft = Screen::ToWindow({rect.m_min.x, rect.Max().y});
    const Vec2 size = Screen::ToWindow({rect.Max().x, rect.m_min.y}) - topLeft;
    return fmt::format(R"({{"name": {}, "path": {}, "x": {}, "y": {}, "width": {}, "height": {}}})",
                       JsonString(a_tappable.m_node->Name()), JsonString(a_tappable.m_node->Path()),
                       JsonWhole(topLeft.x), JsonWhole(topLeft.y), JsonWhole(size.x), JsonWhole(size.y));
}

std::string ToJson(const Preferences::Value& a_value) {
    if (const auto* text = std::get_if<std::string>(&a_value)) return JsonString(*text);
    if (const auto* whole = std::get_if<int>(&a_value)) return std::to_string(*whole);
    if (const auto* wide = std::get_if<std::int64_t>(&a_value)) return std::to_string(*wide);
    if (const auto* wide = std::get_if<double>(&a_value)) return JsonNumber(*wide);
    if (std::holds_alternative<Preferences::Unusable>(a_value)) return "null";
    // std::get throws for a kind that the value does not hold, so a new kind needs a branch above.
    return JsonNumber(std::get<float>(a_value));
}

}  // namespace

std::string Driver::Dump() const {
    std::vector<std::string> texts, tappables, saved;
    for (const auto& text : ScreenSurvey::Texts()) texts.push_back(JsonString(text.m_text));
    for (const auto& tappable : ScreenSurvey::Tappables()) tappables.push_back(ToJson(tappable));
    for (const auto& [key, value] : Preferences::Instance().Saved()) {
        saved.push_back(JsonString(key) + ": " + ToJson(value));
    }
    const auto lines = [](const std::vector<std::string>& a_items) {
        // An empty list leaves blanks between the brackets, which is still valid JSON.
        return fmt::format("\n    {}\n  ", fmt::join(a_items, ",\n    "));
    };
    return fmt::format("{{\n  \"scene\": {},\n  \"texts\": [{}],\n  \"tappable\": [{}],\n  \"saved\": {{{}}}\n}}\n",
                       JsonString(TheWorld().ActiveSceneName()), lines(texts), lines(tappables), lines(saved));
}
