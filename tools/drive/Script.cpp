/*
 * Runs a drive script against a Driver. RunScript reads the lines, and RunLine finds each verb in
 * a table and passes on what follows it as Words. The verb's function asks Words for the form that
 * it needs, and a form that does not fit throws a DriveError, which RunScript rethrows with the
 * script's name and line.
 */
#include "drive/Script.h"

#include <fmt/core.h>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "drive/Driver.h"

using engine::Vec2;

namespace {

/// What follows a verb: its words up to a comment, or the whole of it as written.
class Words {
public:
    /// `a_rest` begins right after the verb.
    explicit Words(std::string_view a_rest) {
        // One blank goes and further ones stay, for Rest: two blanks and x after the verb leave
        // one blank and x.
        if (a_rest.starts_with(' ') || a_rest.starts_with('\t')) a_rest.remove_prefix(1);
        m_rest = a_rest;
        std::istringstream words(m_rest);
        // A '#' inside a word is kept: "A#1 # first" gives the one word A#1.
        for (std::string word; words >> word && !word.starts_with('#');) m_words.push_back(word);
    }

    bool IsEmpty() const { return m_words.empty(); }
    /// Everything after the blank that ends the verb, blanks, tabs and '#' included, for text that is read by the
    /// game's own rules.
    const std::string& Rest() const {
        if (m_rest.empty()) throw DriveError("expected an argument");
        return m_rest;
    }
    // Puts one blank between words, however many the script has there.
    std::string Text() const {
        if (m_words.empty()) throw DriveError("expected an argument");
        std::string text = m_words[0];
        for (std::size_t index = 1; index < m_words.size(); ++index) text += " " + m_words[index];
        return text;
    }
    double Seconds() const {
        // The count is checked first because Number reads m_words without a bounds check of its
        // own.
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
        // The whole word has to be used up, so 12px is no number, and from_chars takes no leading
        // plus sign either. It does read inf and nan, which the last test turns away.
        const bool isNumber = error == std::errc() && end == word.data() + word.size() && std::isfinite(value);
        return isNumber ? std::optional(value) : std::nullopt;
    }

    std::string m_rest;
    std::vector<std::string> m_words;
};

void Tap(Driver& a_driver, const Words& a_words) {
    // Two numbers are a pixel, other words are text: "100 200" taps a place, "100" goes to the Tap
    // that takes a string.
    a_words.IsPixel() ? a_driver.Tap(a_words.Pixel()) : a_driver.Tap(a_words.Text());
}

void Release(Driver& a_driver, const Words& a_words) {
    if (!a_words.IsEmpty()) throw DriveError("expected no argument");
    a_driver.Release();
}

void Dump(Driver& a_driver, const Words& a_words) {
    // The flush brings a failed write to light before the stream is tested; left to the
    // destructor, it would pass unnoticed.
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
        {"command", [](Driver& a_self, const Words& a_words) { a_self.Command(a_words.Rest()); }},
        {"screenshot", [](Driver& a_self, const Words& a_words) { a_self.Screenshot(a_words.Text()); }},
        {"dump", Dump},
        {"monkey", [](Driver& a_self, const Words& a_words) { a_self.Monkey(a_words.Seconds()); }},
    };
    constexpr const char* kBlanks = " \t\r\n\v\f";
    const std::size_t start = a_line.find_first_not_of(kBlanks);
    if (start == std::string::npos || a_line[start] == '#') return;
    // With nothing after the verb the search gives npos, for which the substr below would throw;
    // the line's size gives empty Words instead.
    const std::size_t end = std::min(a_line.find_first_of(kBlanks, start), a_line.size());
    const std::string name = a_line.substr(start, end - start);
    const auto verb = s_verbs.find(name);
    if (verb == s_verbs.end()) throw DriveError(fmt::format("unknown verb '{}'", name));
    verb->second(a_driver, Words(std::string_view(a_line).substr(end)));
}

}  // namespace

void RunScript(Driver& a_driver, std::istream& a_script, const std::string& a_name) {
    int number = 0;
    try {
        for (std::string line; std::getline(a_script, line);) {
            ++number;
            if (line.ends_with('\r')) line.pop_back();  // A line ending written the other way is no part of it.
            RunLine(a_driver, line);
            a_driver.ThrowLoggedErrors();
        }
        // Still inside the try, so a failure while quitting carries the last line's number, or 0
        // for an empty script.
        a_driver.Quit();
        a_driver.ThrowLoggedErrors();
    } catch (const std::exception& error) {
        throw DriveError(fmt::format("{}:{}: {}", a_name, number, error.what()));
    }
}
