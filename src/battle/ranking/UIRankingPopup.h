#pragma once

#include "battle/ui/UIPopup.h"

/// The whole of the scene "Ranking": the board to which the last score was sent. Closing it unloads the scene.
class UIRankingPopup : public UIPopup {
public:
    static void Describe(Fields<UIRankingPopup>& a_fields);

    void OnStart() override;

protected:
    void PreOpen() override;
    void PostClose() override;

private:
    Ref<Label> m_modeText;
    Template m_rowPrefab;
    Ref<Node> m_rowParent;
    /// A new score that ranks below them all takes the last row.
    int m_rowCount = 7;
};
