/*
 * Builds the name under which a character's choice for a slot is saved, and the text that lists
 * skills by their looked-up names.
 */
#include "battle/select/ArtsSlots.h"

#include "battle/ui/Lookups.h"

namespace LQM::UI::ArtsSlots {

std::string EntryName(int a_charaId, Slot a_slot, bool a_isWeapon) {
    const std::string character = "PRM_INT_CHARA_" + std::to_string(a_charaId);
    // The special slot has a single entry per character, so the weapon flag has no effect on it.
    if (a_slot == Slot::Special) return character + "_SPECIAL_0";
    const auto move =
        EntryAt<std::string>({"_SPIKE", "_BLOCK", "_TOSS", "_RECIEVE", "_FRECIEVE"}, static_cast<int>(a_slot));
    return move.empty() ? "" : character + move + (a_isWeapon ? "_W_ARTS" : "_ARTS");
}

std::string SkillText(const std::vector<std::string>& a_skillNames) {
    std::string text;
    for (const std::string& name : a_skillNames) text += ui::TextOf("TXT_SKILL_" + name + "_NAME") + "\n";
    return text.empty() ? ui::TextOf("TXT_SKILL_NONE") : text;
}

}  // namespace LQM::UI::ArtsSlots
