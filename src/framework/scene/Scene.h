#pragma once

/// The scenes that code asks for. Each is loaded by its name; commands can also name scenes that are not listed.
enum class Scene {
    Logo,
    Soruna,
    Title,
    Home,
    Shop,
    Dressing,
    Option,
    Result,
    IndianPoker,
    Othello,
    Speed,
    TicTacToe,
    Pelmanism,
    Maze,
    Profile,
    Divination,
    Velkor,
    Ombrist,
};
