// RZT_VelkorSystem: the score of a run.
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"

namespace {

constexpr float kTenthsCountBelow = 10;

const KVO_List_SystemParam& Constants() {
    return KVO_System::Parameter()->SystemParam();
}

/// Before the runner is in place a unit is worth what the table says.
int AtRunnersRate(int a_unitScore) {
    const RZT_PlayerChara* runner = RZT_VelkorSystem::PlayerChara();
    const float rate = runner ? runner->CharaParam()->scoreRate : 1.0f;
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
    return static_cast<int>(std::ranges::count(Hub().m_rainbowStar, 1));
}

float RZT_VelkorSystem::RestTimeScore() {
    const float time = std::max(RestTime(), 0.0f);
    return time >= kTenthsCountBelow ? std::floor(time) : std::floor(time * 10) / 10;
}

/// A success asked for while the scene is still loading, before there is a runner, has scored nothing.
int RZT_VelkorSystem::GetScore() {
    if (!PlayerChara()) return 0;
    const int timeScore = static_cast<int>(RestTimeScore() * static_cast<float>(GetScoreTime()));
    return StarCount() * GetScoreStar() + GetRainbowStarCount() * GetScoreRainbowStar() + timeScore +
           PlayerChara()->LifeScore() * GetScoreLife();
}
