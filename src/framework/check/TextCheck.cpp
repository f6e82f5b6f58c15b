/*
 * Checks the translated cells of the text table and of the scenario rows with the same rules.
 * CheckTexts walks both tables and hands the cells of a row to CheckCells, which measures them
 * against the first cell and against the font for their language. Faults are reported at the place
 * of the row, and the walk goes on.
 */
#include "framework/check/TextCheck.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <span>

#include "engine/core/Core.h"
#include "engine/host/AssetCheck.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "framework/localization/KVO_List_Localize.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/tables/ScenarioRows.h"

using namespace engine;
using Language = KVO_Localize::Language;

namespace {

FontRegion RegionOf(Language a_language) {
    switch (a_language) {
        case Language::ZHC: return FontRegion::SimplifiedChinese;
        case Language::ZHT: return FontRegion::TraditionalChinese;
        case Language::KO: return FontRegion::Korean;
        default: return FontRegion::Japanese;
    }
}

/// The words of Latin letters in square brackets.
std::set<std::string_view> Placeholders(std::string_view a_text) {
    // The views point into `a_text`, which must outlive the returned set.
    std::set<std::string_view> placeholders;
    // The search resumes just after the last opening bracket, so `[[NUM]` first yields `[NUM`,
    // which is refused, and then `NUM`, which is kept.
    for (size_t open = a_text.find('['); open != std::string_view::npos; open = a_text.find('[', open + 1)) {
        const size_t close = a_text.find(']', open);
        if (close == std::string_view::npos) break;
        const std::string_view word = a_text.substr(open + 1, close - open - 1);
        if (std::ranges::all_of(word, [](unsigned char a_byte) { return std::isalpha(a_byte); }))
            placeholders.insert(word);
    }
    return placeholders;
}

/// `a_cells` holds one text in the first languages of the enumeration.
void CheckCells(AssetCheck& a_check, std::span<const std::string> a_cells, SourceLocation a_where) {
    // The column number is cast to the language, so the order of the cells must follow the
    // enumeration.
    for (size_t column = 0; column < a_cells.size(); ++column) {
        const auto language = static_cast<Language>(column);
        const std::string& text = a_cells[column];
        const auto report = [&](const std::string& a_fault) {
            a_check.Report(DataError(a_where, fmt::format("the {} text {}", EnumName(language), a_fault)));
        };
        if (text.empty()) {
            // An empty cell gets this one report, not a second about placeholders. Since sets are
            // compared, order and repetition of placeholders do not matter.
            report("is empty");
        } else if (Placeholders(text) != Placeholders(a_cells.front())) {
            report("has other placeholders than the JPN text");
        }
        for (const char32_t character : utf8::Decode(text)) {
            if (Font::Of(RegionOf(language)).HasGlyph(character)) continue;
            report(fmt::format("has a character that the font lacks: U+{:04X}", static_cast<unsigned>(character)));
        }
    }
}

}  // namespace

void CheckTexts(AssetCheck& a_check) {
    const KVO_List_LocalizeData& table = KVO_List_LocalizeData::Shared();
    for (const KVO_List_Localize& row : table.List()) {
        // Rows are told apart by address, so the loop must bind them by reference. A copy would
        // differ from the row that Find returns, and unrepeated keys would be reported too.
        if (const KVO_List_Localize* first = table.Find(row.key); first != &row) {
            a_check.Report(DataError(row.where, fmt::format("{} is already in {}", row.key, first->where.m_file)));
        }
        CheckCells(a_check, row.texts, row.where);
    }
    for (const DataNode& row : ExpandTableRows(Assets().Read("tables", "Scenario"))) {
        const auto line = ReadAs<KVO_List_Scenario>(row);
        CheckCells(a_check, std::array{line.text_jpn, line.text_int, line.text_zhc}, row.Where());
    }
}
