// Building, finding, loading and saving the entries.
#include "framework/userdata/KVO_UserDataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/services/Preferences.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/SavedValue.h"
#include "framework/util/ParseNumber.h"
#include "ui/controls/KVO_UIObject.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

using engine::Log;
using engine::Preferences;

namespace {

constexpr std::string_view kLanguageKey = "Language";

/// A number that is no language would blank every text, so it counts as no choice.
KVO_Localize::Language SavedLanguage() {
    constexpr int kNone = static_cast<int>(KVO_Localize::Language::NONE);
    const std::int64_t number = SavedValue::ReadWhole(kLanguageKey).value_or(kNone);
    // NONE itself passes as a valid number, so a missing key ends here without being reported.
    if (number >= kNone && number < KVO_Localize::kLanguageCount) return static_cast<KVO_Localize::Language>(number);
    SavedValue::Mend(kLanguageKey, "no language");
    return KVO_Localize::Language::NONE;
}

// A stored value of the wrong type, or an unreadable date, leaves the entry as it was.

/// Whether the entry took the stored number as it is. A float can hold only some of the numbers of a double.
bool IsTakenAsStored(int a_taken, std::int64_t a_stored) {
    return a_taken == a_stored;
}

bool IsTakenAsStored(float a_taken, double a_stored) {
    // The range test must come first, as casting a double beyond a float's range is undefined.
    // Comparing after the cast lets plain rounding pass: a stored 0.1 counts as taken although the
    // float differs slightly.
    return std::abs(a_stored) <= std::numeric_limits<float>::max() && a_taken == static_cast<float>(a_stored);
}

/// Reads an int or a float entry, which keeps the value within its limits.
template <class Entry>
void ReadNumber(Entry& a_entry, const auto& a_stored) {
    if (!a_stored) return;
    a_entry.SetValue(*a_stored);
    // The entry has limited the value by now, so a difference shows that it was out of range: with
    // a maximum of 100, a stored 150 reads back as 100 and is reported.
    if (IsTakenAsStored(a_entry.GetValue(), *a_stored)) return;
    SavedValue::Mend(a_entry.name(), "out of range", fmt::format("{} is used", a_entry.GetValue()));
}

void Read(KVO_List_UserDataInt& a_entry) {
    ReadNumber(a_entry, SavedValue::ReadWhole(a_entry.name()));
}

void Read(KVO_List_UserDataFloat& a_entry) {
    ReadNumber(a_entry, SavedValue::ReadReal(a_entry.name()));
}

/// A flag keeps any raw number that an int holds.
void Read(KVO_List_UserDataFlag& a_entry) {
    const std::optional<std::int64_t> stored = SavedValue::ReadWhole(a_entry.name());
    if (!stored) return;
    constexpr std::int64_t kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    // A stored 5000000000 becomes 2147483647, and the comparison below then notices the change.
    a_entry.SetValueInt(static_cast<int>(std::clamp(*stored, kLeast, kMost)));
    if (a_entry.GetValueInt() == *stored) return;
    SavedValue::Mend(a_entry.name(), "beyond 32 bits", fmt::format("{} is used", a_entry.GetValueInt()));
}

void Read(KVO_List_UserDataString& a_entry) {
    if (auto stored = SavedValue::ReadText(a_entry.name())) a_entry.SetValue(std::move(*stored));
}

void Read(KVO_List_UserDataDate& a_entry) {
    const std::optional<std::string> stored = SavedValue::ReadText(a_entry.name());
    if (!stored) return;
    // Dates are saved as the decimal text of a whole number, the form that StoreValues writes.
    if (const auto seconds = ParseNumber<std::int64_t>(*stored)) return a_entry.SetValue(*seconds);
    SavedValue::Mend(a_entry.name(), "no date");
}

void ShowNotice(KVO_UIObject* (KVO_UIHeader::*a_which)() const) {
    // Until the system is ready, the outcome of a save goes without a notice.
    if (!KVO_System::Instance()->IsReady()) return;
    KVO_UIObject* notice = (KVO_System::UICommon()->Header()->*a_which)();
    // Off first, so that a notice that is still showing starts again.
    notice->SetActive(false);
    notice->Open();
    notice->PlayOpenAnim();
}

}  // namespace

// The order matters. The definitions are kept in a member because the entry lists refer to their
// rows, InitParam makes the entries from them, and Load can only read keys of entries that exist.
void KVO_UserDataManager::OnCreate() {
    m_definitions = UserDataDefinitions::Load(KVO_Parameter::Shared());
    InitParam();
    Load();
    CacheEntries();
}

void KVO_UserDataManager::OnQuit() {
    // Comes before the save, so that what it changes is still written.
    UpdateLastShutdown();
    Save(false);
}

KVO_List_UserDataInventory* KVO_UserDataManager::GetInventory(std::string_view a_key) {
    const auto found = std::ranges::find(m_userDataInventory, a_key, &KVO_List_UserDataInventory::name);
    // An empty key finds nothing, even if an item has an empty name.
    return !a_key.empty() && found != m_userDataInventory.end() ? &*found : nullptr;
}

KVO_List_UserDataInventory* KVO_UserDataManager::GetInventory(int a_id) {
    const auto found = std::ranges::find(m_userDataInventory, a_id, &KVO_List_UserDataInventory::id);
    return found != m_userDataInventory.end() ? &*found : nullptr;
}

// An empty prefix matches every item. The pointers lead to the manager's own items, so changes
// through them are changes to the saved state.
std::vector<KVO_List_UserDataInventory*> KVO_UserDataManager::GetInventoryPrefix(std::string_view a_prefix) {
    std::vector<KVO_List_UserDataInventory*> items;
    for (KVO_List_UserDataInventory& item : m_userDataInventory) {
        if (item.name().starts_with(a_prefix)) items.push_back(&item);
    }
    return items;
}

// Takes a name or a literal number: an int entry first, then a flag as 0 or 1, then the text
// itself. "12" gives 12, and an unknown name gives 0.
int KVO_UserDataManager::GetIntValue(std::string_view a_key) const {
    if (const KVO_List_UserDataInt* entry = GetInt(a_key)) return entry->GetValue();
    if (const KVO_List_UserDataFlag* flag = GetFlag(a_key)) return flag->GetValue() ? 1 : 0;
    return ParseNumber<int>(a_key).value_or(0);
}

void KVO_UserDataManager::InitParam() {
    // The flags come before the items below, whose release state is worked out from them. On a
    // later call the entries are reset in place, so pointers to them stay valid.
    m_userDataFlag.Init(m_definitions.flags);
    m_userDataInt.Init(m_definitions.ints);
    m_userDataFloat.Init(m_definitions.floats);
    m_userDataString.Init(m_definitions.strings);
    m_userDataDate.Init(m_definitions.dates);

    for (const KVO_List_UserDataInventoryParam& row : KVO_Parameter::Shared().Inventory()) {
        if (KVO_List_UserDataInventory* item = GetInventory(row.id)) {
            // Same two steps as the item's constructor, in the same order; Init alone would leave
            // a released item off sale.
            item->Init();
            item->RefleshShopState();
        } else {
            m_userDataInventory.emplace_back(row, *this);
        }
    }
}

void KVO_UserDataManager::Load() {
    // The keys come from the entries, so InitParam must have run. The language is then set ahead
    // of the entries.
    Preferences::Instance().Load(SaveKeys());
    KVO_System::Localize()->SetLanguage(SavedLanguage());

    // Stays true only if no flag, number, text or date has a stored key. Items and the language do
    // not count, while a key with an unusable value does.
    m_isCreateSaveFirst = true;
    const Preferences& preferences = Preferences::Instance();
    const auto readAll = [&](auto& a_entries) {
        for (auto& entry : a_entries) {
            if (!preferences.HasKey(entry.name())) continue;
            Read(entry);
            m_isCreateSaveFirst = false;
        }
    };
    readAll(m_userDataFlag);
    readAll(m_userDataInt);
    readAll(m_userDataFloat);
    readAll(m_userDataString);
    readAll(m_userDataDate);
    // Items need no key check here, because a missing key leaves their present value.
    for (KVO_List_UserDataInventory& item : m_userDataInventory) item.LoadData();
}

// Lists the keys that StoreValues writes. A new kind of entry has to be added to both, and to
// Load.
std::vector<std::string> KVO_UserDataManager::SaveKeys() {
    std::vector<std::string> keys{std::string(kLanguageKey)};
    const auto addNames = [&](auto& a_entries) {
        for (const auto& entry : a_entries) keys.push_back(entry.name());
    };
    addNames(m_userDataFlag);
    addNames(m_userDataInt);
    addNames(m_userDataFloat);
    addNames(m_userDataString);
    addNames(m_userDataDate);
    for (const KVO_List_UserDataInventory& item : m_userDataInventory) {
        for (const std::string& key : item.SaveKeys()) keys.push_back(key);
    }
    return keys;
}

// Only hands the values to Preferences; Save and SaveLater then decide how they are written out.
void KVO_UserDataManager::StoreValues() {
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt(kLanguageKey, static_cast<int>(KVO_System::Localize()->CurrentLanguage()));
    for (const auto& entry : m_userDataFlag) preferences.SetInt(entry.name(), entry.GetValueInt());
    for (const auto& entry : m_userDataInt) preferences.SetInt(entry.name(), entry.GetValue());
    for (const auto& entry : m_userDataFloat) preferences.SetFloat(entry.name(), entry.GetValue());
    for (const auto& entry : m_userDataString) preferences.SetString(entry.name(), entry.GetValue());
    for (const auto& entry : m_userDataDate) preferences.SetString(entry.name(), std::to_string(entry.GetValue()));
    for (const auto& item : m_userDataInventory) item.SetSaveData();
}

bool KVO_UserDataManager::Save(bool a_isSaveEffect) {
    StoreValues();
    const bool isSaved = Preferences::Instance().Flush();
    // The writes handed over before are in this one's outcome too.
    (void)Preferences::Instance().TakeWriteOutcome();
    // The pending effect is taken first, so that it is cleared even when this call asks for one
    // itself. In the other order, the short circuit would leave it due for a later save.
    ShowSaveOutcome(isSaved, std::exchange(m_isSaveEffectDue, false) || a_isSaveEffect);
    return isSaved;
}

void KVO_UserDataManager::SaveLater(bool a_isSaveEffect) {
    StoreValues();
    Preferences::Instance().FlushLater();
    // Adds up over calls: a quiet save does not cancel an effect that an earlier one asked for.
    m_isSaveEffectDue = m_isSaveEffectDue || a_isSaveEffect;
}

void KVO_UserDataManager::ShowSaveOutcome(bool a_isSaved, bool a_isSaveEffect) {
    if (!a_isSaved) {
        // Every failed save says so, the quiet ones too: the player would otherwise lose play without knowing.
        ShowNotice(&KVO_UIHeader::UINotSaved);
        return;
    }
    Log::Info("Save");
    // A failure shows its notice regardless of the effect setting, but a success only when an
    // effect was asked for.
    if (a_isSaveEffect) ShowNotice(&KVO_UIHeader::UIFinishSaved);
}

// Clears the stored data, resets the entries in memory and writes them out at once. The language
// is not reset: InitParam leaves it alone, and Save stores the current one again.
void KVO_UserDataManager::ResetAll() {
    Preferences::Instance().DeleteAll();
    InitParam();
    // Must follow InitParam, which would put the text back to its default.
    GetString("PRM_STR_VERSION_INFO")->SetValue(KVO_Parameter::Shared().GetGlobalString("CONST_STR_VersionInfo"));
    Save(true);
}
