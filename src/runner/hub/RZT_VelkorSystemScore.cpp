// RZT_VelkorSystem: the score of a run.
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"

namespace {

// Seconds of rest time; at exactly 10 the whole-second rule already applies.
constexpr float kTenthsCountBelow = 10;

const KVO_List_SystemParam& Constants() {
    return KVO_System::Parameter()->SystemParam();
}

/// Before the runner has come on, as when a run is cleared by command, the unit scores count as they stand.
int AtRunnersRate(int a_unitScore) {
    const RZT_PlayerChara* runner = RZT_VelkorSystem::PlayerChara();
    const float rate = runner ? runner->CharaParam()->scoreRate : 1;
    // The fraction is cut off for each unit, before any count is multiplied in: a rate of 1.5 on
    // 25 gives 37, so three such items score 111 and not 112.
    return static_cast<int>(rate * static_cast<float>(a_unitScore));
}

}  // namespace

int RZT_VelkorSystem::GetScoreStar() {
    return AtRunnersRate(Constants().scoreStar);
}
int RZT_VelkorSystem::GetScoreRainbowStar() {
    return AtRunnersRate(Constants().scoreRainbowStar);
}
int RZT_VelkorSystem::GetScoreTime() {
    return AtRunnersRate(Constants().scoreTime);
}
int RZT_VelkorSystem::GetScoreLife() {
    return AtRunnersRate(Constants().scoreLife);
}

int RZT_VelkorSystem::GetRainbowStarCount() {
    // SetRainbowStar stores a 1 and does not add, so collecting the same star twice still counts
    // once.
    return static_cast<int>(std::ranges::count(Hub().m_rainbowStar, 1));
}

float RZT_VelkorSystem::RestTimeScore() {
    // An overrun clock counts as zero, so it can't take points away.
    const float time = std::max(RestTime(), 0.0f);
    // Rounds down in both ranges: 12.7 becomes 12, and 9.87 becomes 9.8.
    return time >= kTenthsCountBelow ? std::floor(time) : std::floor(time * 10) / 10;
}

// Adds the same four products as RZT_UIScore::RefleshScore, so a change to one must be made in the
// other to keep the shown total equal to this one.
int RZT_VelkorSystem::GetScore() {
    // Multiplied as a float and then cut: 9.5 s at 25 points gives 237.
    const int timeScore = static_cast<int>(RestTimeScore() * static_cast<float>(GetScoreTime()));
    const int life = PlayerChara() ? PlayerChara()->LifeScore() : 0;
    return StarCount() * GetScoreStar() + GetRainbowStarCount() * GetScoreRainbowStar() + timeScore +
           life * GetScoreLife();
}
