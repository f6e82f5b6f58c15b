/*
 * Sends rank and game progress events to the analytics service and writes each to the log first;
 * Init reports rank 1 and a progress of 0 for five games, as the baseline for later figures.
 */
#include "framework/device/KVO_Analytics.h"

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

using namespace engine;

void KVO_Analytics::Init() {
    Rank(1);
    for (const char* gameType : {"TicTacToe", "Pelmanism", "Othello", "Speed", "IndianPoker"})
        ProgressGame(gameType, 0);
}

void KVO_Analytics::Rank(int a_rank) {
    Log::Info("Rank:{}", a_rank);
    Analytics::Instance().Send({"Rank", {{"Rank", a_rank}}});
}

void KVO_Analytics::ProgressGame(const std::string& a_gameType, int a_progress) {
    Log::Info("GameType:{}  Progress:{}", a_gameType, a_progress);
    Analytics::Instance().Send({"ProgressGame", {{"GameType", a_gameType}, {"Progress", a_progress}}});
}
