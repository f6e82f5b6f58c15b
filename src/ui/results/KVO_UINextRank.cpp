/*
 * Polls the saved rank and experience on each update and reacts to what differs from the update
 * before. Progress turns the experience into a gauge rate, and a changed rate runs the particle
 * and the ticking sound. A changed rank plays its own sound and the header's animation. OnStart
 * takes the first values to compare with.
 */
#include "ui/results/KVO_UINextRank.h"

#include <optional>

#include "engine/core/Core.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/widgets/ProgressBar.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 0.08f;
constexpr float kPitchWhenFull = 12;

/// The way to the next rank; none at the top rank, or for a rank without a row.
std::optional<float> Progress() {
    const KVO_UserDataManager* saved = KVO_System::UserData();
    const KVO_List_RankParam* rank = KVO_System::Parameter()->FindRank(saved->GetRank());
    // This also keeps the division below away from zero.
    if (!rank || rank->m_nextrank_exp == 0) return std::nullopt;
    // The saved experience is what is still missing: with 200 for the rank and 50 saved, the rate
    // is 1 - 50 / 200 = 0.75.
    return 1 - static_cast<float>(saved->GetExp()) / static_cast<float>(rank->m_nextrank_exp);
}

}  // namespace

void KVO_UINextRank::Describe(Fields<KVO_UINextRank>& a_fields) {
    a_fields.Inherit<KVO_UIObject>();
    a_fields.Add("m_gauge", &KVO_UINextRank::m_gauge).Required();
    a_fields.Add("m_particle", &KVO_UINextRank::m_particle).Required();
}

void KVO_UINextRank::OnStart() {
    KVO_UIObject::OnStart();
    m_lastRankValue = KVO_System::UserData()->GetRank();
    // The gauge starts from empty at the top rank, so that its first, full frame ticks and sparkles once.
    m_lastRate = Progress().value_or(0);
}

void KVO_UINextRank::OnUpdate() {
    MarkRankUp();
    const float rate = Progress().value_or(1);
    m_gauge->SetValue(rate);
    // The exchange stores the new rate and returns the old one, so a gauge at rest ends here.
    if (std::exchange(m_lastRate, rate) == rate) return m_particle->Stop();
    m_particle->Play();
    if (m_expUpNextTime > Clock::SceneTime()) return;
    // The pitch rises with the gauge: a rate of 0.5 gives 6. Ticks are at least 0.08 s apart,
    // however many frames pass.
    KVO_System::Sound()->PlaySE("SE_RESULT_EXP_UP", kPitchWhenFull * rate);
    m_expUpNextTime = Clock::SceneTime() + kTickSeconds;
}

void KVO_UINextRank::MarkRankUp() {
    // m_lastRankValue stays untouched until the system is ready, so a rank gained before that is
    // still marked afterwards.
    if (!KVO_System::Instance()->IsReady()) return;
    KVO_UIObject* rankDisplay = KVO_System::UICommon()->Header()->UIRank();
    const int rank = KVO_System::UserData()->GetRank();
    if (std::exchange(m_lastRankValue, rank) == rank) return rankDisplay->PlayCloseAnim();
    KVO_System::Sound()->PlaySE("SE_RESULT_RANK_UP", 1);
    rankDisplay->PlayOpenAnim();
}
