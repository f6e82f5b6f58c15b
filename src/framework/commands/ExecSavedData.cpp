// The commands that change saved entries. Only "Save" writes them to the disk.

#include <algorithm>
#include <cctype>

#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/ParseNumber.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"

namespace {

// ExecSilhouetteColor writes these three entries and ShowSilhouette reads them back, so the saved
// colour is the only one there is.
constexpr const char* kSilhouetteRed = "PRM_FLT_SILHOUETTE_RED";
constexpr const char* kSilhouetteGreen = "PRM_FLT_SILHOUETTE_GREEN";
constexpr const char* kSilhouetteBlue = "PRM_FLT_SILHOUETTE_BLUE";

KVO_UserDataManager& Saved() {
    return *KVO_System::UserData();
}

// Reads "true" and "false" in any mix of capitals. Everything else, "1" and "0" included, gives no
// value, and Store then leaves the entry alone.
std::optional<bool> ParseBool(std::string a_word) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can have.
    std::ranges::transform(a_word, a_word.begin(), [](unsigned char a_char) { return std::tolower(a_char); });
    if (a_word != "true" && a_word != "false") return std::nullopt;
    return a_word == "true";
}

/// Stores the value if there is such an entry and the value could be read.
template <class Entry, class Value>
void Store(Entry* a_entry, const std::optional<Value>& a_value) {
    if (a_entry && a_value) a_entry->SetValue(*a_value);
}

template <class Entry>
void StoreMaximum(Entry* a_entry) {
    if (a_entry) a_entry->SetValue(a_entry->GetMaxValue());
}

// Takes the colour from the saved entries each time, so switching the silhouette on shows the
// colour stored last. The fourth component is fixed at 1. Without a heroine nothing happens.
void ShowSilhouette(bool a_isOn) {
    KVO_Chara* heroine = KVO_System::CharaManager()->GetChara();
    if (!heroine) return;
    const auto channel = [](const char* a_key) { return Saved().GetFloat(a_key)->GetValue(); };
    heroine->SetSilhouetteMode(a_isOn,
                               {channel(kSilhouetteRed), channel(kSilhouetteGreen), channel(kSilhouetteBlue), 1});
}

}  // namespace

void KVO_GlobalCommand::ExecSave(const Tokens&) {
    Saved().Save(true);
}

void KVO_GlobalCommand::ExecLanguage(const Tokens& a_tokens) {
    KVO_System::Localize()->SetLanguage(a_tokens[1]);
}

void KVO_GlobalCommand::ExecSetParamInt(const Tokens& a_tokens) {
    // An unknown entry name or an unreadable number changes nothing, and the handler gives no sign
    // of it. The other setters built on Store behave alike.
    Store(Saved().GetInt(a_tokens[1]), ParseNumber<int>(a_tokens[2]));
}

void KVO_GlobalCommand::ExecMaxParamInt(const Tokens& a_tokens) {
    StoreMaximum(Saved().GetInt(a_tokens[1]));
}

void KVO_GlobalCommand::ExecSetParamFloat(const Tokens& a_tokens) {
    Store(Saved().GetFloat(a_tokens[1]), ParseNumber<float>(a_tokens[2]));
}

void KVO_GlobalCommand::ExecMaxParamFloat(const Tokens& a_tokens) {
    StoreMaximum(Saved().GetFloat(a_tokens[1]));
}

void KVO_GlobalCommand::ExecSetParamString(const Tokens& a_tokens) {
    // Wrapped only to fit Store, since a text can always be read. Only one token is taken:
    // "SetString NAME a b" stores "a", and a blank right after the name followed by nothing stores
    // an empty text.
    Store(Saved().GetString(a_tokens[1]), std::optional(a_tokens[2]));
}

void KVO_GlobalCommand::ExecSetParamFlag(const Tokens& a_tokens) {
    Store(Saved().GetFlag(a_tokens[1]), ParseBool(a_tokens[2]));
}

void KVO_GlobalCommand::ExecSetParamDate(const Tokens& a_tokens) {
    Store(Saved().GetDate(a_tokens[1]), ParseNumber<std::int64_t>(a_tokens[2]));
}

void KVO_GlobalCommand::ExecSetParamInventory(const Tokens& a_tokens) {
    KVO_List_UserDataInventory* item = Saved().GetInventory(a_tokens[1]);
    const auto count = ParseNumber<int>(a_tokens[2]);
    // Inventory entries hold a count instead of a value, so Store does not fit them and its two
    // tests are repeated here.
    if (item && count) item->SetCount(*count);
}

void KVO_GlobalCommand::ExecMaxParamInventory(const Tokens& a_tokens) {
    KVO_List_UserDataInventory* item = Saved().GetInventory(a_tokens[1]);
    // The third token must be a readable number, but its size plays no part: 1 and 99 both fill
    // the item up to its maximum.
    if (item && ParseNumber<int>(a_tokens[2])) item->SetCount(item->GetMaxCount());
}

void KVO_GlobalCommand::ExecFullInventory(const Tokens&) {
    Saved().FullInventory();
}

void KVO_GlobalCommand::ExecCheckFlagCondition(const Tokens&) {
    // The list of changed rows is dropped here; the changes themselves stay in the saved entries.
    CheckFlagCondition();
}

void KVO_GlobalCommand::ExecReleaseFlagCondition(const Tokens&) {
    ReleaseFlagCondition();
}

// Stamina is never spent, so there is none to take or give back.
void KVO_GlobalCommand::ExecMaxStamina(const Tokens&) {}
// Both names stay in the command table, so Exec still answers true for them.
void KVO_GlobalCommand::ExecSubStamina(const Tokens&) {}

void KVO_GlobalCommand::ExecAddGameMoney(const Tokens& a_tokens) {
    if (const auto money = ParseNumber<int>(a_tokens[1])) Saved().AddGameMoney(*money);
}

void KVO_GlobalCommand::ExecAddExp(const Tokens& a_tokens) {
    if (const auto experience = ParseNumber<int>(a_tokens[1])) Saved().AddExp(*experience);
}

void KVO_GlobalCommand::ExecAutoSave(const Tokens& a_tokens) {
    const auto number = ParseNumber<int>(a_tokens[1]);
    // Only 1 switches the entry on. Any other readable number, such as 0 or 2, switches it off,
    // and an unreadable one leaves it as it is.
    if (number) Store(Saved().GetFlag("PRM_FLAG_IS_AUTOSAVE"), std::optional(*number == 1));
}

void KVO_GlobalCommand::ExecSilhouette(const Tokens& a_tokens) {
    // An unreadable argument counts as 0 here and hides the silhouette, unlike in ExecAutoSave.
    ShowSilhouette(ParseNumber<int>(a_tokens[1]).value_or(0) != 0);
}

void KVO_GlobalCommand::ExecSilhouetteColor(const Tokens& a_tokens) {
    const auto red = ParseNumber<float>(a_tokens[1]);
    const auto green = ParseNumber<float>(a_tokens[2]);
    const auto blue = ParseNumber<float>(a_tokens[3]);
    // All three are read before the first is stored, so "SilhouetteColor 1 0.5 x" keeps the old
    // colour whole instead of mixing it with the new one.
    if (!red || !green || !blue) return;
    Store(Saved().GetFloat(kSilhouetteRed), red);
    Store(Saved().GetFloat(kSilhouetteGreen), green);
    Store(Saved().GetFloat(kSilhouetteBlue), blue);
    // Must follow the three stores, because the colour is read back from the saved entries.
    ShowSilhouette(true);
}
