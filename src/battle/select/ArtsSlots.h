#pragma once

#include <string>
#include <vector>

#include "battle/tables/BattleDefines.h"

/// Where a character's equipped arts are saved, and how their skills are listed.
namespace LQM::UI::ArtsSlots {

using Slot = LMQ_List_EquipTypeDefine;

/// The name of the saved entry; empty for a number that is no slot. The special slot holds the id of a special, and
/// the others that of an arts.
std::string EntryName(int a_charaId, Slot a_slot, bool a_isWeapon);
/// A line for each skill, or a note that there are none.
std::string SkillText(const std::vector<std::string>& a_skillNames);

}  // namespace LQM::UI::ArtsSlots
