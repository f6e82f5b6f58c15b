#pragma once

#include <string>

/// The game's two analytics events.
class KVO_Analytics {
public:
    /// Sends the events of a player who has just begun.
    static void Init();
    static void Rank(int a_rank);
    static void ProgressGame(const std::string& a_gameType, int a_progress);
};
