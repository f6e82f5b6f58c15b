/*
 * Polls the enemy manager in each frame and shows the progress through the levels as a bar, a text
 * and an announcement. Nothing changes while there is no system, no manager or no level to play.
 */
#include "battle/hud/UILevelGauge.h"

#include "battle/system/OmbristSystem.h"
#include "battle/waves/HQV_EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"

void UILevelGauge::Describe(Fields<UILevelGauge>& a_fields) {
    a_fields.Add("m_levelText", &UILevelGauge::m_levelText).Required();
    a_fields.Add("m_progress", &UILevelGauge::m_progress).Required();
    a_fields.Add("m_announcer", &UILevelGauge::m_announcer).Required();
    a_fields.Add("m_announcedText", &UILevelGauge::m_announcedText).Required();
}

void UILevelGauge::OnUpdate() {
    constexpr float kEaseRate = 8;
    const LQM::OmbristSystem* system = LQM::OmbristSystem::Instance();
    const HQV_EnemyManager* waves = system ? system->EnemyManager() : nullptr;
    if (!waves) return;
    const int playedCount = waves->PlayedLevelCount();
    const int index = waves->LevelIndex();
    if (playedCount <= 0) return;

    const float cleared =
        InverseLerp(0, static_cast<float>(waves->KillsNeeded()), static_cast<float>(waves->KillCount()));
    // With index 2, 5 of 10 kills and 5 levels this is (2 + 0.5) / 5 = 0.5.
    const float progress = Clamp01((static_cast<float>(index) + cleared) / static_cast<float>(playedCount));
    m_progress->SetValue(Lerp(m_progress->Value(), progress, Clock::Delta() * kEaseRate));
    // Once the last level is cleared the index can equal the count, and the limit then keeps the
    // text at 5/5 instead of 6/5.
    m_levelText->SetText(fmt::format("{}/{}", std::min(index + 1, playedCount), playedCount));

    // The index is stored even when it falls, so a restart can announce its levels again. As the
    // stored value begins at 0, the first level is not announced.
    if (std::exchange(m_shownIndex, index) < index && index < playedCount) {
        m_announcedText->SetText(std::to_string(index + 1));
        m_announcer->SetTrigger("LevelUp");
    }
}
