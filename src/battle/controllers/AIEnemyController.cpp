#include "battle/controllers/AIEnemyController.h"

#include "battle/character/CharaManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_CharaParam.h"

namespace LQM::Controller {
namespace {

constexpr float kAttackDistance = 4;

}  // namespace

Vec3 AIController::GetHomePoint() const {
    const Node* home = TargetChara()->GetHomeTransform();
    return home ? home->WorldPosition() : TargetChara()->Position();
}

void AIEnemyController::OnUpdate() {
    auto* enemy = TargetChara();
    const auto* player = OmbristSystem::CharaManager()->PlayerChara();
    if (!enemy || !enemy->Param() || !player || enemy->IsAttacking()) return;

    enemy->Move(player->Position(), 0, 0);
    // Lunging at a fallen player would go on, noisily, for as long as the result is shown.
    if (player->IsDead()) return;
    const std::vector<int>& attacks = enemy->Param()->baseAttackId;
    const bool isClose = glm::distance(enemy->Position(), player->Position()) <= kAttackDistance;
    if (isClose && enemy->IsLanding() && !attacks.empty()) enemy->PlayJitsu(attacks.front());
}

}  // namespace LQM::Controller
