/*
 * Writes one place of the board into its labels and medal. Filled and vacant places share the rank
 * display; a filled one adds score, date and marks, while a vacant one is dimmed and keeps the
 * score and date texts it had.
 */
#include "battle/ranking/UIRankingRow.h"

#include <fmt/chrono.h>

#include "battle/ui/Lookups.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/util/KVO_DateTime.h"

void UIRankingRow::Describe(Fields<UIRankingRow>& a_fields) {
    a_fields.Add("m_rankText", &UIRankingRow::m_rankText).Required();
    a_fields.Add("m_scoreText", &UIRankingRow::m_scoreText).Required();
    a_fields.Add("m_dateText", &UIRankingRow::m_dateText).Required();
    a_fields.Add("m_medal", &UIRankingRow::m_medal).Required();
    a_fields.Add("m_medals", &UIRankingRow::m_medals);
    a_fields.Add("m_newMarks", &UIRankingRow::m_newMarks);
    a_fields.Add("m_vacantAlpha", &UIRankingRow::m_vacantAlpha);
}

void UIRankingRow::ShowVacant(int a_rank) {
    ShowRank(a_rank);
    // Show does not restore the alpha, so a row once shown as vacant stays dim.
    GetNode()->SetAlpha(m_vacantAlpha);
}

void UIRankingRow::Show(const Ranking::Entry& a_entry, bool a_isNew) {
    ShowRank(a_entry.m_rank);
    m_scoreText->SetText(std::to_string(a_entry.m_score));
    // Converted to local time first, since near midnight the local day can differ from the UTC
    // one.
    m_dateText->SetText(
        fmt::format("{:%Y-%m-%d}", KVO_DateTime::ToLocal(KVO_DateTime::FromUnixTime(a_entry.m_unixTime))));
    ui::SetAllActive(m_newMarks, a_isNew);
}

void UIRankingRow::ShowRank(int a_rank) {
    m_rankText->SetText(std::to_string(a_rank));
    // Ranks count from 1, the list from 0: with 4 medals, rank 2 takes index 1, and rank 9 is held
    // to 4 and takes index 3.
    m_medal->SetArt(LQM::UI::EntryAt(m_medals, std::min(a_rank, static_cast<int>(m_medals.size())) - 1));
}
