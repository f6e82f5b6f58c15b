/*
 * Opens itself at its start and fills the board: the mode's name, the top entries of the board
 * that holds the latest score, and vacant rows for the places left over. Closing it unloads the
 * scene.
 */
#include "battle/ranking/UIRankingPopup.h"

#include "battle/ranking/UIRankingRow.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"
#include "battle/ui/Lookups.h"
#include "engine/text/Label.h"

void UIRankingPopup::Describe(Fields<UIRankingPopup>& a_fields) {
    a_fields.Inherit<UIPopup>();
    a_fields.Add("m_modeText", &UIRankingPopup::m_modeText).Required();
    a_fields.Add("m_rowPrefab", &UIRankingPopup::m_rowPrefab).Required();
    a_fields.Add("m_rowParent", &UIRankingPopup::m_rowParent).Required();
    a_fields.Add("m_rowCount", &UIRankingPopup::m_rowCount);
}

void UIRankingPopup::OnStart() {
    UIPopup::OnStart();
    Open();
}

void UIRankingPopup::PreOpen() {
    const LMQ_List_MainMenuParam* mode = LQM::OmbristSystem::MainMenuParam();
    // Without a current main-menu row the text takes number 0.
    m_modeText->SetText(LQM::UI::NumberedText("TXT_MODE_", mode ? static_cast<int>(mode->gameMode) : 0));

    const Ranking::Entry latest = Ranking::Instance().Latest().value_or(Ranking::Entry{});
    std::vector<Ranking::Entry> entries = Ranking::Instance().Top(latest.m_board, m_rowCount);
    // A score too low for the board still gets shown: with 7 rows and a latest rank of 12, the
    // last row shows rank 12 in place of rank 7.
    if (latest.m_rank > m_rowCount && !entries.empty()) entries.back() = latest;

    for (const Ranking::Entry& entry : entries) {
        Instantiate<UIRankingRow>(m_rowPrefab, m_rowParent.Ptr())->Show(entry, entry.m_rank == latest.m_rank);
    }
    // With 4 entries and 7 rows, ranks 5 to 7 are vacant.
    for (int rank = static_cast<int>(entries.size()) + 1; rank <= m_rowCount; ++rank) {
        Instantiate<UIRankingRow>(m_rowPrefab, m_rowParent.Ptr())->ShowVacant(rank);
    }
}

void UIRankingPopup::PostClose() {
    TheWorld().UnloadScene("Ranking");
}
