/*
 * Runs the score count on the result card as a coroutine. It reads the final score and the mode's
 * best once at the start, counts up in equal steps with a cue for each, and marks a record at the
 * end. If the new score were already in the ranking, it would be compared with itself and no
 * record would show.
 */
#include "battle/hud/UIResultScore.h"

#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"
#include "engine/services/Ranking.h"
#include "engine/text/Label.h"
#include "ui/Shortcuts.h"

namespace {

constexpr int kCountSteps = 12;

int BestScore() {
    const LMQ_List_MainMenuParam* mode = LQM::OmbristSystem::MainMenuParam();
    const std::vector<Ranking::Entry> top = Ranking::Instance().Top(mode ? mode->id : 0, 1);
    // A mode without entries has a best of 0, so any score above 0 is a record.
    return top.empty() ? 0 : top.front().m_score;
}

}  // namespace

void UIResultScore::Describe(Fields<UIResultScore>& a_fields) {
    a_fields.Add("m_scoreText", &UIResultScore::m_scoreText).Required();
    a_fields.Add("m_bestText", &UIResultScore::m_bestText).Required();
    a_fields.Add("m_newRecord", &UIResultScore::m_newRecord).Required();
    a_fields.Add("m_countSeconds", &UIResultScore::m_countSeconds);
    a_fields.Add("m_tickSE", &UIResultScore::m_tickSE).Names("cue");
    a_fields.Add("m_recordSE", &UIResultScore::m_recordSE).Names("cue");
    a_fields.Method("CountUp", &UIResultScore::CoCountUp);
}

Task UIResultScore::CoCountUp() {
    const int score = LQM::OmbristSystem::Score();
    const int best = BestScore();
    m_bestText->SetText(std::to_string(best));
    for (int step = 1; step <= kCountSteps && score > 0; ++step) {
        co_await Seconds(m_countSeconds / kCountSteps);
        // Multiplying before dividing makes the last step land exactly on the score: 100 shows 8
        // at step 1 and 100 at step 12.
        m_scoreText->SetText(std::to_string(score * step / kCountSteps));
        ui::PlayCue(m_tickSE, 1 + static_cast<float>(step) / kCountSteps / 2);
    }
    // Equalling the best is not a record.
    if (score <= best) co_return;
    m_bestText->SetText(std::to_string(score));
    m_newRecord->SetActive(true);
    ui::PlayCue(m_recordSE);
}
