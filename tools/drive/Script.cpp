#include "drive/Script.h"

#include <fmt/core.h>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "drive/Driver.h"

using engine::Vec2;

namespace {

/// The words after a verb.
class Words {
public:
    explicit Words(std::istream& a_line) {
        for (std::string word; a_line >> word && !word.starts_with('#');) m_words.push_back(word);
    }

    bool IsEmpty() const { return m_words.empty(); }
    std::string Text() const {
        if (m_words.empty()) throw DriveError("expected an argument");
        std::string text = m_words[0];
        for (std::size_t index = 1; index < m_words.size(); ++index) text += " " + m_words[index];
        return text;
    }
    double Seconds() const {
        const std::optional<float> seconds = m_words.size() == 1 ? Number(0) : std::nullopt;
        if (!seconds || *seconds < 0) throw DriveError("expected SECONDS");
        return *seconds;
    }
    bool IsPixel() const { return m_words.size() == 2 && Number(0) && Number(1); }
    Vec2 Pixel() const {
        if (!IsPixel()) throw DriveError("expected X Y");
        return {*Number(0), *Number(1)};
    }

private:
    std::optional<float> Number(std::size_t a_index) const {
        const std::string& word = m_words[a_index];
        float value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        const bool isNumber = error == std::errc() && end == word.data() + word.size() && std::isfinite(value);
        return isNumber ? std::optional(value) : std::nullopt;
    }

    std::vector<std::string> m_words;
};

void Tap(Driver& a_driver, const Words& a_words) {
    a_words.IsPixel() ? a_driver.Tap(a_words.Pixel()) : a_driver.Tap(a_words.Text());
}

void Release(Driver& a_driver, const Words& a_words) {
    if (!a_words.IsEmpty()) throw DriveError("expected no argument");
    a_driver.Release();
}

void Dump(Driver& a_driver, const Words& a_words) {
    if (!(std::ofstream(a_words.Text()) << a_driver.Dump() << std::flush))
        throw DriveError("cannot write " + a_words.Text());
}

void RunLine(Driver& a_driver, const std::string& a_line) {
    static const std::map<std::string, void (*)(Driver&, const Words&)> s_verbs{
        {"wait", [](Driver& a_self, const Words& a_words) { a_self.Wait(a_words.Seconds()); }},
        {"wait-scene", [](Driver& a_self, const Words& a_words) { a_self.WaitScene(a_words.Text()); }},
        {"tap", Tap},
        {"press", [](Driver& a_self, const Words& a_words) { a_self.Press(a_words.Pixel()); }},
        {"move", [](Driver& a_self, const Words& a_words) { a_self.Move(a_words.Pixel()); }},
        {"release", Release},
        {"key", [](Driver& a_self, const Words& a_words) { a_self.Key(a_words.Text()); }},
        {"command", [](Driver& a_self, const Words& a_words) { a_self.Command(a_words.Text()); }},
        {"screenshot", [](Driver& a_self, const Words& a_words) { a_self.Screenshot(a_words.Text()); }},
        {"dump", Dump},
        {"monkey", [](Driver& a_self, const Words& a_words) { a_self.Monkey(a_words.Seconds()); }},
    };
    std::istringstream line(a_line);
    std::string name;
    if (!(line >> name) || name.starts_with('#')) return;
    const auto verb = s_verbs.find(name);
    if (verb == s_verbs.end()) throw DriveError(fmt::format("unknown verb '{}'", name));
    verb->second(a_driver, Words(line));
}

}  // namespace

void RunScript(Driver& a_driver, std::istream& a_script, const std::string& a_name) {
    int number = 0;
    try {
        for (std::string line; std::getline(a_script, line);) {
            ++number;
            RunLine(a_driver, line);
            a_driver.ThrowLoggedErrors();
        }
        a_driver.Quit();
        a_driver.ThrowLoggedErrors();
    } catch (const std::exception& error) {
        throw DriveError(fmt::format("{}:{}: {}", a_name, number, error.what()));
    }
}
