/*
 * Binds the columns of the two maze tables to their members and checks whether a stage can be
 * played. The Describe methods pair a column name with a field, while Fault works through a
 * stage's numbers and returns the text of the first rule that is broken. The caller passes in how
 * many monster kinds and tutorials there are, as the row itself holds just their indices.
 */
#include "tablegames/maze/MazeRows.h"

#include <algorithm>
#include <numeric>

void KVO_List_MazeMonsterParam::Describe(Fields<KVO_List_MazeMonsterParam>& a_fields) {
    using Row = KVO_List_MazeMonsterParam;
    a_fields.Add("id", &Row::id);
    a_fields.Add("m_spriteNamePrefix", &Row::m_spriteNamePrefix);
    a_fields.Add("m_life", &Row::m_life);
    a_fields.Add("m_attack", &Row::m_attack);
    a_fields.Add("m_damage", &Row::m_damage);
    a_fields.Add("m_burstDamage", &Row::m_burstDamage);
    a_fields.Add("m_normalMoveType", &Row::m_normalMoveType);
    a_fields.Add("m_normalMoveSpeed", &Row::m_normalMoveSpeed);
    a_fields.Add("m_normalMoveWaitTime", &Row::m_normalMoveWaitTime);
    a_fields.Add("m_sightMoveType", &Row::m_sightMoveType);
    a_fields.Add("m_sightMoveSpeed", &Row::m_sightMoveSpeed);
    a_fields.Add("m_sightMoveWaitTime", &Row::m_sightMoveWaitTime);
    a_fields.Add("m_throughWall", &Row::m_throughWall);
    a_fields.Add("m_projType", &Row::m_projType);
    a_fields.Add("m_projShootCondition", &Row::m_projShootCondition);
    a_fields.Add("m_projSpriteNamePrefix", &Row::m_projSpriteNamePrefix);
    a_fields.Add("m_projSpeed", &Row::m_projSpeed);
    a_fields.Add("m_projTargetDirect", &Row::m_projTargetDirect);
    a_fields.Add("m_projBeforeTime", &Row::m_projBeforeTime);
    a_fields.Add("m_projAfterTime", &Row::m_projAfterTime);
}

void KVO_List_MazeParam::Describe(Fields<KVO_List_MazeParam>& a_fields) {
    using Row = KVO_List_MazeParam;
    a_fields.Add("m_stageNum", &Row::m_stageNum);
    a_fields.Add("m_tutorialId", &Row::m_tutorialId);
    a_fields.Add("m_life", &Row::m_life);
    a_fields.Add("m_time", &Row::m_time);
    a_fields.Add("m_initRand", &Row::m_initRand);
    a_fields.Add("m_width", &Row::m_width);
    a_fields.Add("m_height", &Row::m_height);
    a_fields.Add("m_removeWallCount", &Row::m_removeWallCount);
    a_fields.Add("m_keyNum", &Row::m_keyNum);
    a_fields.Add("m_powerSwordNum", &Row::m_powerSwordNum);
    a_fields.Add("m_mattokNum", &Row::m_mattokNum);
    a_fields.Add("m_potionNum", &Row::m_potionNum);
    a_fields.Add("m_clockNum", &Row::m_clockNum);
    a_fields.Add("m_powerShieldNum", &Row::m_powerShieldNum);
    a_fields.Add("m_doorDummyNum", &Row::m_doorDummyNum);
    a_fields.Add("m_needleTrapNum", &Row::m_needleTrapNum);
    a_fields.Add("m_needleDisableTime", &Row::m_needleDisableTime);
    a_fields.Add("m_needleEnableTime", &Row::m_needleEnableTime);
    a_fields.Add("m_arrowSwitchNum", &Row::m_arrowSwitchNum);
    a_fields.Add("m_arrowSwitchSpeed", &Row::m_arrowSwitchSpeed);
    a_fields.Add("m_enemyType", &Row::m_enemyType);
    a_fields.Add("m_enemyRate", &Row::m_enemyRate);
    a_fields.Add("m_enemyInitCount", &Row::m_enemyInitCount);
    a_fields.Add("m_enemyMaxCount", &Row::m_enemyMaxCount);
    a_fields.Add("m_enemySpawnTime", &Row::m_enemySpawnTime);
}

std::string KVO_List_MazeParam::Fault(int a_monsterKinds, int a_tutorials) const {
    constexpr int kDoorAndHero = 2;
    // Adds up what takes a room of its own, including the monsters present at the start. Mattocks
    // and clocks are left out, as they have no effect.
    const int placed = kDoorAndHero + m_doorDummyNum + m_arrowSwitchNum + m_needleTrapNum + m_keyNum + m_powerSwordNum +
                       m_potionNum + m_powerShieldNum + m_enemyInitCount;
    // Kinds are indices from 0, so with 5 kinds 0 to 4 are known and 5 is not.
    const auto isUnknown = [a_monsterKinds](int a_kind) { return a_kind < 0 || a_kind >= a_monsterKinds; };

    // The sizes are tested first, because two negative ones would multiply to a positive number of
    // rooms. A maze of 5 by 4 has 20 rooms and accepts at most 18 things, as 19 >= 19 already
    // fails.
    if (m_width < 1 || m_height < 1 || placed >= m_width * m_height - 1) return "has too few rooms for its contents";
    if (m_keyNum < 1) return "has no key to open its door";
    // A negative id, such as the default -1, passes this test whatever the number of tutorials.
    if (m_tutorialId >= a_tutorials) return "names a tutorial that does not exist";
    if (m_enemyInitCount > m_enemyMaxCount) return "starts with more monsters than it may hold";
    if (std::ranges::any_of(m_enemyType, isUnknown)) return "names a monster that does not exist";
    if (m_enemyRate.size() != m_enemyType.size()) return "needs one rate for each monster";
    // The sum starts from 0, so an empty list fails here too, as do rates that are all 0. A stage
    // that may hold no monsters skips the test and can leave both lists empty.
    if (m_enemyMaxCount > 0 && std::reduce(m_enemyRate.begin(), m_enemyRate.end()) <= 0)
        return "has no monster to spawn";
    return {};
}
