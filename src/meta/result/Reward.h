#pragma once

class KVO_LocalDataManager;
struct KVO_List_SystemParam;

/// What a finished play has earned of one currency, in the rows that its pop-up shows.
struct Reward {
    /// Both need a current stage row.
    static Reward Money(KVO_LocalDataManager& a_play, const KVO_List_SystemParam& a_rules, int a_debugPoints = 0);
    static Reward Experience(KVO_LocalDataManager& a_play, const KVO_List_SystemParam& a_rules);

    int Total() const { return m_point + m_bonus + m_mission; }

    int m_point = 0;
    int m_pointOffPer = 0;
    /// For a first clear, and otherwise for serious mode: never both.
    int m_bonus = 0;
    int m_bonusOffPer = 0;
    int m_mission = 0;
};
