/*
 * Polls the user data for one count, chosen by m_type, and shows it as a number with a sprite.
 * OnUpdate decides when a count is due. Reflesh takes it and restarts the interval, so a call from
 * outside also puts off the next timed count.
 */
#include "ui/displays/KVO_UIBadge.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"

void KVO_UIBadge::Describe(Fields<KVO_UIBadge>& a_fields) {
    a_fields.Add("m_type", &KVO_UIBadge::m_type);
    a_fields.Add("m_updateTime", &KVO_UIBadge::m_updateTime);
    a_fields.Add("m_sprite", &KVO_UIBadge::m_sprite).Required();
    a_fields.Add("m_uiLabel", &KVO_UIBadge::m_uiLabel).Required();
}

void KVO_UIBadge::OnUpdate() {
    // With an interval of 1, a count taken at 10.0 is repeated from 11.0 on; an interval of 0
    // counts on every update.
    if (m_updateTime >= 0 && Clock::Time() >= m_refleshTime + m_updateTime) Reflesh();
}

void KVO_UIBadge::Reflesh() {
    const int count = Count();
    m_sprite->SetEnabled(count != 0);
    m_uiLabel->SetEnabled(count != 0);
    m_uiLabel->SetText(std::to_string(count));
    m_refleshTime = Clock::Time();
}

int KVO_UIBadge::Count() const {
    const KVO_UserDataManager& store = *KVO_System::UserData();
    switch (m_type) {
        case Type::MissionClear: return store.GetDailyMissionClearCount();
        case Type::ItemAll: return store.GetInventoryNewAllCount();
        case Type::ItemTool:
            // This type covers two categories, so its count is their sum: 2 and 3 show as 5.
            return store.GetInventoryNewCount("UI_COMMON_ICON_TICKET") +
                   store.GetInventoryNewCount("UI_COMMON_ICON_TOOL");
        case Type::ItemMemory: return store.GetInventoryNewCount("UI_COMMON_ICON_DIALY");
        case Type::ItemShilhouette: return store.GetInventoryNewCount("UI_COMMON_ICON_WOMEN");
        case Type::ItemCostume: return store.GetInventoryNewCount("UI_COMMON_ICON_COSTUME");
        case Type::ItemHairStyle: return store.GetInventoryNewCount("UI_COMMON_ICON_LADY");
        case Type::ItemAccessory: return store.GetInventoryNewCount("UI_COMMON_ICON_GRASS");
    }
    // Reached only by a value outside the enumeration; the zero then hides the badge.
    return 0;
}
