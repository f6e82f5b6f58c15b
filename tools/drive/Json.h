#pragma once

#include <string>
#include <string_view>

/// The text as a JSON string, quotes included.
std::string JsonString(std::string_view a_text);
