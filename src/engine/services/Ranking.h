#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// Numbered high-score boards, kept beside the preferences in the save file.
class Ranking {
public:
    struct Entry {
        int m_board = 0;
        int m_rank = 0;  ///< From 1; of equal scores the earlier ranks higher.
        int m_score = 0;
        std::int64_t m_unixTime = 0;
    };

    /// This run's boards.
    static Ranking& Instance();

    /// Loads the file and saves to it from now on. A file that cannot be read is left alone, as by LeaveAlone.
    void Open(const std::filesystem::path& a_file);
    /// Neither reads nor writes the file, which the preferences beside the boards could not read: the boards keep
    /// only this run's scores.
    void LeaveAlone(const std::filesystem::path& a_file);

    /// False, with an error in the log, when the score could not be saved; it stays on the board for this run.
    bool Submit(int a_board, int a_score, std::int64_t a_unixTime);

    /// The best entries of a board, best first.
    std::vector<Entry> Top(int a_board, int a_count) const;

    /// The entry last submitted in this run, for the ranking screen to pick its board and highlight its row.
    const std::optional<Entry>& Latest() const { return m_latest; }

private:
    std::filesystem::path m_file;
    bool m_isLeftAlone = false;
    std::vector<Entry> m_entries;
    std::optional<Entry> m_latest;
};

}  // namespace engine
