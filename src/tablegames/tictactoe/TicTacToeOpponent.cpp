/*
 * Decides a move in a fixed order: complete her own line, block the player's, then pick by how
 * full the board is. Choose rolls the dice for this, while Odds walks the same steps without
 * rolling and adds up the chances in an array. The two must change together, or the odds no longer
 * describe the moves. The skill row is held by reference and must outlive the opponent; the board
 * is a copy.
 */
#include "tablegames/tictactoe/TicTacToeOpponent.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/tables/BoardGameRows.h"

namespace {

using Rules = TicTacToeRules;

/// How many entries of a list the random pick can reach: all but the last.
int Reach(std::size_t a_count) {
    // The floor of 1 keeps a single-entry list usable: 1 entry gives 1, 4 entries give 3.
    return std::max(1, static_cast<int>(a_count) - 1);
}

// The list must not be empty.
int RandomEntry(const std::vector<int>& a_cells) {
    return a_cells[engine::Random::Range(0, static_cast<int>(a_cells.size()) - 1)];
}

// Adds to the odds instead of setting them, because a cell may already hold a share. Four cells
// with a share of 0.3 give 0.1 to each of the first three.
void Spread(std::array<float, Rules::kCellCount>& a_odds, const std::vector<int>& a_cells, float a_share) {
    const int reach = Reach(a_cells.size());
    for (int index = 0; index < reach; ++index) a_odds[a_cells[index]] += a_share / static_cast<float>(reach);
}

}  // namespace

// The order matters, since the last entry is out of reach: against a centre opening she takes 0, 2
// or 6. The one-entry answer to a corner is certain.
std::vector<int> TicTacToeOpponent::Book() const {
    if (m_playerCell == kCentre) return {0, 2, 6, 8};
    if (IsCorner(m_playerCell)) return {kCentre};
    return {0, 2, 4, 6, 8};
}

std::vector<int> TicTacToeOpponent::OffBook() const {
    const std::vector<int> book = Book();
    std::vector<int> cells;
    for (const int cell : EmptyCells()) {
        if (std::ranges::find(book, cell) == book.end()) cells.push_back(cell);
    }
    return cells;
}

std::vector<int> TicTacToeOpponent::EmptyCells() const {
    std::vector<int> cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (m_board[cell] == SignType::EMPTY) cells.push_back(cell);
    }
    return cells;
}

int TicTacToeOpponent::Choose() const {
    const int win = FirstCompletingCell(m_board, m_herSign);
    if (win >= 0) return win;
    // A threat needs two signs on the board, so a missed block ends in the default case below, not
    // in the two opening cases.
    if (engine::Random::Value() > m_skill.m_reachMissRate) {
        const int block = FirstCompletingCell(m_board, Other(m_herSign));
        if (block >= 0) return block;
    }
    switch (CountFilled(m_board)) {
        case 0: {
            if (m_skill.m_optimalRate >= engine::Random::Value()) return kCentre;
            return RandomEntry({0, 1, 2, 3, 5, 6, 7, 8});
        }
        case 1: {
            const bool isByTheBook = m_skill.m_optimalRate >= engine::Random::Value();
            return RandomEntry(isByTheBook ? Book() : OffBook());
        }
        default: return RandomEntry(EmptyCells());
    }
}

// With a miss rate of 0.3, a threat at 3 and free cells 1, 3, 5 and 8, the block gets 0.7 and the
// remaining 0.3 is spread over 1, 3 and 5. Cell 3 ends at 0.8, and 8 at 0.
std::array<float, TicTacToeRules::kCellCount> TicTacToeOpponent::Odds() const {
    std::array<float, kCellCount> odds{};
    const int win = FirstCompletingCell(m_board, m_herSign);
    if (win >= 0) {
        odds[win] = 1;
        return odds;
    }
    float share = 1;
    const int block = FirstCompletingCell(m_board, Other(m_herSign));
    if (block >= 0) {
        const float blocks = 1 - std::clamp(m_skill.m_reachMissRate, 0.0f, 1.0f);
        odds[block] = blocks;
        share -= blocks;
    }
    AddFreeChoice(odds, share);
    return odds;
}

void TicTacToeOpponent::AddFreeChoice(std::array<float, kCellCount>& a_odds, float a_share) const {
    const float byTheBook = std::clamp(m_skill.m_optimalRate, 0.0f, 1.0f);
    switch (CountFilled(m_board)) {
        case 0:
            a_odds[kCentre] += a_share * byTheBook;
            Spread(a_odds, {0, 1, 2, 3, 5, 6, 7, 8}, a_share * (1 - byTheBook));
            break;
        case 1:
            Spread(a_odds, Book(), a_share * byTheBook);
            Spread(a_odds, OffBook(), a_share * (1 - byTheBook));
            break;
        default: Spread(a_odds, EmptyCells(), a_share);
    }
}
