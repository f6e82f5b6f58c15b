#pragma once

#include <string>
#include <string_view>

/// The text as a JSON string, quotes included.
std::string JsonString(std::string_view a_text);

/// A JSON number that reads back as the same float, with a point or an exponent so that it reads as a fraction.
/// JSON has no NaN or infinity, so those are null: no reader takes them for a number they are not.
std::string JsonNumber(float a_number);
std::string JsonNumber(double a_number);
/// Rounded to a whole number; null when not finite.
std::string JsonWhole(double a_number);
