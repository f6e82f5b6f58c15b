/*
 * Passes a colour on to each listed part whose group name equals the given one, so one call can
 * tint several parts.
 */
#pragma once

#include <string_view>
#include <vector>

#include "meta/heroine/dressing/RZT_CharaParts.h"

/// Tints the listed parts of a figure by colour group.
class RZT_CharaPartsManager : public Component {
public:
    static void Describe(Fields<RZT_CharaPartsManager>& a_fields) {
        a_fields.Add("m_partsList", &RZT_CharaPartsManager::m_partsList);
    }

    const std::vector<Ref<RZT_CharaParts>>& PartsList() const { return m_partsList; }

    void SetColor(std::string_view a_groupName, Color a_color) {
        // Parts without a group have an empty name, and would otherwise all match here.
        if (a_groupName.empty()) return;
        for (const auto& part : m_partsList) {
            if (part->ColorGroupName() == a_groupName) part->SetColor(a_color);
        }
    }

private:
    std::vector<Ref<RZT_CharaParts>> m_partsList;
};
