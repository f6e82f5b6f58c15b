#pragma once

#include "engine/graphics/SpriteArt.h"
#include "engine/services/Ranking.h"
#include "framework/Prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// One place on the ranking board.
class UIRankingRow : public Component {
public:
    static void Describe(Fields<UIRankingRow>& a_fields);

    /// A place that nobody holds yet.
    void ShowVacant(int a_rank);
    void Show(const Ranking::Entry& a_entry, bool a_isNew);

private:
    void ShowRank(int a_rank);

    Ref<Label> m_rankText;
    Ref<Label> m_scoreText;
    Ref<Label> m_dateText;
    Ref<Sprite> m_medal;
    /// From first place down; the places beyond share the last.
    std::vector<SpriteArt> m_medals;
    std::vector<Ref<Node>> m_newMarks;
    float m_vacantAlpha = 0.45f;
};
