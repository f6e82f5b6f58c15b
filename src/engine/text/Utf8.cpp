/*
 * Converts between UTF-8 bytes and whole characters. Decode and Length both step through the text
 * with Next, so they agree on how many characters a text has, malformed bytes included. Encode is
 * Append in a loop. Next and Append read the same two tables, so both directions follow the same
 * limits for each length.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr int kBitsPerTrailByte = 6;
constexpr unsigned kTrailMark = 0x80;
constexpr unsigned kTrailPayload = 0x3F;
constexpr char32_t kLastCharacter = 0x10FFFF;

// Both are indexed by the number of trail bytes.
constexpr unsigned kLeadMark[] = {0x00, 0xC0, 0xE0, 0xF0};
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

// Tests the longest mark first, so the first match is the right one: 0xE3 is below 0xF0 but not
// below 0xE0, which gives 2. A trail byte (0x80 to 0xBF) cannot start a character and gives -1.
int TrailCountOfLead(unsigned char a_lead) {
    if (a_lead >= 0xF8) return -1;
    if (a_lead >= kLeadMark[3]) return 3;
    if (a_lead >= kLeadMark[2]) return 2;
    if (a_lead >= kLeadMark[1]) return 1;
    return a_lead < kTrailMark ? 0 : -1;
}

bool IsSurrogate(char32_t a_character) {
    return a_character >= 0xD800 && a_character <= 0xDFFF;
}

}  // namespace

char32_t Next(std::string_view a_text, size_t& a_offset) {
    const auto lead = static_cast<unsigned char>(a_text[a_offset++]);
    const int trailCount = TrailCountOfLead(lead);
    // The offset has passed only the lead byte here and skips the trail bytes only on success, so
    // a bad sequence costs one byte and reading resumes right after it.
    if (trailCount < 0 || a_offset + trailCount > a_text.size()) return kReplacement;

    // For the bytes E3 81 82 this leaves 3; the loop then makes 0xC1 and 0x3042.
    char32_t character = lead & ~kLeadMark[trailCount];
    for (const unsigned char trail : a_text.substr(a_offset, trailCount)) {
        if ((trail & ~kTrailPayload) != kTrailMark) return kReplacement;
        character = character << kBitsPerTrailByte | (trail & kTrailPayload);
    }
    // The first test refuses characters written longer than needed: C0 80 gives 0, but one trail
    // byte must give at least 0x80.
    if (character < kSmallest[trailCount] || character > kLastCharacter || IsSurrogate(character)) return kReplacement;
    a_offset += trailCount;
    return character;
}

void Append(std::string& a_text, char32_t a_character) {
    // Ends at 0 at the latest, as no character is smaller than kSmallest[0].
    int trailCount = 3;
    while (a_character < kSmallest[trailCount]) --trailCount;
    a_text += static_cast<char>(kLeadMark[trailCount] | a_character >> (trailCount * kBitsPerTrailByte));
    while (trailCount-- > 0) {
        a_text += static_cast<char>(kTrailMark | (a_character >> (trailCount * kBitsPerTrailByte) & kTrailPayload));
    }
}

std::u32string Decode(std::string_view a_text) {
    std::u32string characters;
    for (size_t offset = 0; offset < a_text.size();) characters += Next(a_text, offset);
    return characters;
}

std::string Encode(std::u32string_view a_characters) {
    std::string text;
    for (const char32_t character : a_characters) Append(text, character);
    return text;
}

int Length(std::string_view a_text) {
    int length = 0;
    for (size_t offset = 0; offset < a_text.size(); ++length) Next(a_text, offset);
    return length;
}

}  // namespace engine::utf8
