/*
 * Moves the hero one room at a time by tapping an arrow, and searches the maze afresh for each
 * step, so it keeps no plan that could go stale. Play lets the finger finish, waits out the pause
 * between taps, and then acts by the hero's state; IsWanted sets the goal of the search.
 */
#include "drive/bots/MazeBot.h"

#include <algorithm>
#include <set>

#include "tablegames/maze/KVO_Maze.h"
#include "tablegames/maze/KVO_Maze_Enemy.h"
#include "tablegames/maze/KVO_Maze_Hero.h"

namespace {

using Direct = KVO_Maze_CharaBase::Direct;

/// No quicker than a player's finger.
constexpr float kTapSeconds = 0.22f;
constexpr std::pair<Direct, const char*> kKeys[] = {
    {Direct::Up, "KeyUp"}, {Direct::Right, "KeyRight"}, {Direct::Down, "KeyDown"}, {Direct::Left, "KeyLeft"}};

}  // namespace

void MazeBot::Play() {
    if (m_hand.Advance() || !m_game.IsPlaying() || Clock::Time() < m_nextTapTime) return;
    const KVO_Maze_Hero::State state = m_game.Hero()->GetState();
    if (state == KVO_Maze_Hero::State::IDLE) {
        StepTowardsNearestWanted();
    } else if (state == KVO_Maze_Hero::State::BATTLE && m_style == Style::Careful) {
        m_hand.Tap(*m_game.Hero()->GetNode());
    } else {
        return;
    }
    m_nextTapTime = Clock::Time() + kTapSeconds;
}

bool MazeBot::IsWanted(const KVO_Maze_Trout& a_cell) const {
    using enum KVO_Maze_Trout::ITEM_TYPE;
    if (m_style == Style::Reckless) {
        return std::ranges::any_of(m_game.EnemyList(), [&](const Ref<KVO_Maze_Enemy>& a_monster) {
            return a_monster->IsLive() && a_monster->BaseTrout() == &a_cell;
        });
    }
    const auto item = a_cell.GetItem();
    // With a full life of 10, a potion is wanted at 4 but not at 5.
    const bool isHurt = m_game.Hero()->Life() < m_game.Hero()->LifeMax() / 2;
    return item == KEY || item == DOOR_OPEN || (item == POTION && isHurt);
}

void MazeBot::StepTowardsNearestWanted() {
    const KVO_Maze_Hero& hero = *m_game.Hero();
    // Rooms by distance, each with the key that sets out for it.
    std::deque<std::pair<const KVO_Maze_Trout*, const char*>> frontier{{hero.BaseTrout(), nullptr}};
    // The hero's own room is not entered here, so the search may come back to it by way of a
    // neighbour, now with a key to tap.
    std::set<const KVO_Maze_Trout*> seen;
    for (; !frontier.empty(); frontier.pop_front()) {
        const auto [cell, firstKey] = frontier.front();
        // Rooms come out nearest first, so the first wanted one ends the search. The null key
        // marks the start, which takes no step to reach.
        if (firstKey && IsWanted(*cell)) return m_hand.Tap(*m_game.GetNode()->FindNearest(firstKey));
        for (const auto& [direct, key] : kKeys) {
            const KVO_Maze_Trout* next =
                hero.IsEnableMove(cell, direct) ? hero.GetDirectMoveTrout(cell, direct) : nullptr;
            // A room inherits the key of the first step on its way; equal distances are settled by
            // the order of kKeys.
            if (next && seen.insert(next).second) frontier.emplace_back(next, firstKey ? firstKey : key);
        }
    }
}
