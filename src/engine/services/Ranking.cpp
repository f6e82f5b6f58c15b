/*
 * Holds the scores of all boards in one list, in the order they came, and adds each new one to a
 * table in the save file. Open fills the list, Submit appends to it and Top sorts a copy. Ranks
 * are worked out when needed and never stored in the file.
 */
#include "engine/services/Ranking.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/services/Database.h"
#include "engine/services/Preferences.h"

namespace engine {

namespace {

// A cell of another type counts as 0, so an odd row still loads.
std::int64_t WholeNumber(const Database::Cell& a_cell) {
    const auto* number = std::get_if<std::int64_t>(&a_cell);
    return number ? *number : 0;
}

}  // namespace

Ranking& Ranking::Instance() {
    return RunLocal<Ranking>();
}

void Ranking::Open(const std::filesystem::path& a_file) {
    *this = {};
    m_file = a_file;
    if (std::error_code error; !std::filesystem::exists(m_file, error)) return;
    try {
        Database database(m_file);
        // A save file without this table is normal: the preferences may have created it before any
        // score came.
        if (!database.HasTable("scores")) return;
        // The order of insertion decides between equal scores, in Top as well.
        for (const Database::Row& row : database.Run("SELECT board, score, time FROM scores ORDER BY rowid")) {
            m_entries.push_back({.m_board = static_cast<int>(WholeNumber(row[0])),
                                 .m_score = static_cast<int>(WholeNumber(row[1])),
                                 .m_unixTime = WholeNumber(row[2])});
        }
    } catch (const DatabaseError& failure) {
        Log::Error("Cannot read the ranking from {} ({}). It is left as it is.", m_file.string(), failure.what());
        // Also drops the rows that were read before the failure.
        LeaveAlone(a_file);
    }
}

void Ranking::LeaveAlone(const std::filesystem::path& a_file) {
    *this = {};
    m_file = a_file;
    m_isLeftAlone = true;
}

bool Ranking::Submit(int a_board, int a_score, std::int64_t a_unixTime) {
    m_entries.push_back({.m_board = a_board, .m_score = a_score, .m_unixTime = a_unixTime});
    m_latest = m_entries.back();
    // The new entry counts itself, so ranks start at 1. An 80 submitted after 50, 80 and 80 finds
    // three scores of at least 80 and ranks third.
    m_latest->m_rank = static_cast<int>(std::ranges::count_if(
        m_entries, [&](const Entry& a_entry) { return a_entry.m_board == a_board && a_entry.m_score >= a_score; }));
    if (m_file.empty()) return true;
    if (m_isLeftAlone) {
        Log::Error("The score is not saved: that would write into {}, which could not be read.", m_file.string());
        return false;
    }
    // The save shares the file, and one writer at a time keeps either from finding it locked.
    Preferences::Instance().WaitForWrites();
    try {
        Database database(m_file);
        database.Run("CREATE TABLE IF NOT EXISTS scores (board INTEGER, score INTEGER, time INTEGER)");
        database.Run("INSERT INTO scores VALUES (?, ?, ?)", {a_board, a_score, a_unixTime});
        return true;
    } catch (const DatabaseError& failure) {
        Log::Error("Cannot save the score to {} ({}).", m_file.string(), failure.what());
        return false;
    }
}

std::vector<Ranking::Entry> Ranking::Top(int a_board, int a_count) const {
    std::vector<Entry> top = m_entries;
    std::erase_if(top, [&](const Entry& a_entry) { return a_entry.m_board != a_board; });
    // Stable, so that equal scores keep their order and agree with the rank from Submit.
    std::ranges::stable_sort(top, std::greater{}, &Entry::m_score);
    // A negative count gives an empty list, and one beyond the board's size gives the whole board.
    top.resize(std::clamp(a_count, 0, static_cast<int>(top.size())));
    int rank = 0;
    for (Entry& entry : top) entry.m_rank = ++rank;
    return top;
}

}  // namespace engine
