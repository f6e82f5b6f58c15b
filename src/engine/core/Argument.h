#pragma once

#include <string>
#include <utility>

namespace engine {

/// The one optional value that a call by name carries. It converts to whatever the receiver takes.
class Argument {
public:
    Argument() = default;
    Argument(int a_value) : m_number(a_value) {}
    Argument(bool a_value) : m_number(a_value ? 1 : 0) {}
    Argument(float a_value) : m_number(a_value) {}
    Argument(const char* a_text) : Argument(std::string(a_text)) {}
    /// A text that spells a number, "true" or "false" also serves as that value.
    Argument(std::string a_text);

    int AsInt() const;
    float AsFloat() const { return static_cast<float>(m_number); }
    bool AsBool() const { return m_number != 0; }
    const std::string& AsString() const { return m_text; }

private:
    double m_number = 0;
    std::string m_text;
};

}  // namespace engine
