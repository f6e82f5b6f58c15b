// Unlocks are data: each row of the table changes a saved flag or counter once a comparison holds.

#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"

namespace {

using enum KVO_Define_FlagCondition;

/// Compares an item's name with a saved text, such as that of the worn costume.
bool CompareItem(const std::string& a_itemName, const std::string& a_stringKey, KVO_Define_FlagCondition a_inequality) {
    KVO_UserDataManager* saved = KVO_System::UserData();
    const KVO_List_UserDataString* text = saved->GetString(a_stringKey);
    // A missing text or item makes the condition fail, even when it asks for NotEqual.
    if (!text || !saved->GetInventory(a_itemName)) return false;
    // Works out which relation is true and compares it with the one asked for. GreaterThan and
    // LessThan therefore never hold for an item.
    return a_inequality == (text->GetValue() == a_itemName ? Equal : NotEqual);
}

bool CompareNumbers(int a_left, int a_right, KVO_Define_FlagCondition a_inequality) {
    switch (a_inequality) {
        case Equal: return a_left == a_right;
        case NotEqual: return a_left != a_right;
        case GreaterThan: return a_left >= a_right;
        case LessThan: return a_left <= a_right;
    }
    // Reached when the table's number, which is cast without a check, matches none of the four
    // comparisons. Such a row never holds.
    return false;
}

}  // namespace

bool KVO_GlobalCommand::IsFlagCondition(const std::string& a_value1, const std::string& a_value2,
                                        KVO_Define_FlagCondition a_inquality) const {
    // The prefix decides how both values are read: here the first names an item and the second a
    // saved text. Otherwise both are looked up as numbers.
    if (a_value1.starts_with("PRM_INV")) return CompareItem(a_value1, a_value2, a_inquality);
    const KVO_UserDataManager* saved = KVO_System::UserData();
    return CompareNumbers(saved->GetIntValue(a_value1), saved->GetIntValue(a_value2), a_inquality);
}

// Flags are settled in a first pass and counters in a second, so a counter's condition already
// sees the flags just changed. Within a pass a row sees the changes of the rows above it; those
// made below it count only at the next call.
std::vector<const KVO_List_FlagConditionParam*> KVO_GlobalCommand::CheckFlagCondition() {
    const auto holds = [this](const KVO_List_FlagConditionParam& a_row) {
        return IsFlagCondition(a_row.m_comparativeValue1, a_row.m_comparativeValue2,
                               static_cast<KVO_Define_FlagCondition>(a_row.m_inequality));
    };
    KVO_UserDataManager* saved = KVO_System::UserData();
    std::vector<const KVO_List_FlagConditionParam*> changed;
    for (const KVO_List_FlagConditionParam& row : KVO_System::Parameter()->FlagCondition()) {
        KVO_List_UserDataFlag* flag = saved->GetFlag(row.m_name);
        const bool wanted = row.m_changeValue == 1;
        // A flag that already has the wanted value is skipped, which keeps the row out of the
        // result.
        if (!flag || flag->GetValue() == wanted || !holds(row)) continue;
        flag->SetValue(wanted);
        changed.push_back(&row);
    }
    for (const KVO_List_FlagConditionParam& row : KVO_System::Parameter()->FlagCondition()) {
        KVO_List_UserDataInt* counter = saved->GetInt(row.m_name);
        // Only a counter at 0 or below is filled, so one already in use is not reset. With a
        // change value of 5, a 0 becomes 5 and the next call leaves it alone.
        if (!counter || counter->GetValue() > 0 || !holds(row)) continue;
        counter->SetValue(row.m_changeValue);
        // The pointer leads into the parameter table, so the result is good only as long as that
        // table stays in place.
        changed.push_back(&row);
    }
    // Runs once after both passes, and also when no row has changed anything.
    saved->RefleshShopState();
    return changed;
}

// Sets every flag named in the table to true, whatever its condition or change value says. Rows
// that name no flag, such as those for counters, are passed over.
void KVO_GlobalCommand::ReleaseFlagCondition() {
    for (const KVO_List_FlagConditionParam& row : KVO_System::Parameter()->FlagCondition()) {
        if (KVO_List_UserDataFlag* flag = KVO_System::UserData()->GetFlag(row.m_name)) flag->SetValue(true);
    }
}
