// KVO_Chara: the saved keys of the worn items.
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/dressing/WornKeys.h"

namespace {

// Null when the key is not saved, and also when it names an item the inventory does not have.
KVO_List_UserDataInventory* WornItem(std::string_view a_wornKey) {
    const KVO_List_UserDataString* worn = KVO_System::UserData()->GetString(a_wornKey);
    return worn ? KVO_System::UserData()->GetInventory(worn->GetValue()) : nullptr;
}

// Goes through the inventory, so a saved name that matches a_name but has no inventory entry does
// not count as worn.
bool IsWorn(std::string_view a_wornKey, const std::string& a_name) {
    const KVO_List_UserDataInventory* item = WornItem(a_wornKey);
    return item && item->name() == a_name;
}

// Only changes a key that already exists; it never creates one. The item's kind is not checked, so
// callers must pass a name that belongs to the key.
void Wear(std::string_view a_wornKey, const std::string& a_name) {
    KVO_List_UserDataString* worn = KVO_System::UserData()->GetString(a_wornKey);
    if (worn && KVO_System::UserData()->GetInventory(a_name)) worn->SetValue(a_name);
}

}  // namespace

bool KVO_Chara::IsWaredCostume(const std::string& a_name) const {
    return IsWorn(WornKeys::kCostume, a_name);
}

// An unknown name leaves the previous costume in the key, so a caller can confirm the change with
// IsWaredCostume.
void KVO_Chara::SetCostume(const std::string& a_name) {
    Wear(WornKeys::kCostume, a_name);
}

KVO_List_UserDataInventory* KVO_Chara::GetCostume() const {
    return WornItem(WornKeys::kCostume);
}

bool KVO_Chara::IsWaredHairStyle(const std::string& a_name) const {
    return IsWorn(WornKeys::kHairStyle, a_name);
}

void KVO_Chara::SetHairStyle(const std::string& a_name) {
    Wear(WornKeys::kHairStyle, a_name);
}

KVO_List_UserDataInventory* KVO_Chara::GetHairStyle() const {
    return WornItem(WornKeys::kHairStyle);
}

bool KVO_Chara::IsWaredGrass(const std::string& a_name) const {
    return IsWorn(WornKeys::kGrass, a_name);
}

// The manager reads this same key to find the row in its Grass table.
void KVO_Chara::SetGrass(const std::string& a_name) {
    Wear(WornKeys::kGrass, a_name);
}

KVO_List_UserDataInventory* KVO_Chara::GetGrass() const {
    return WornItem(WornKeys::kGrass);
}

bool KVO_Chara::IsWaredSilhouette(const std::string& a_name) const {
    return IsWorn(WornKeys::kSilhouette, a_name);
}

// Unlike the other three kinds, this one has no flag in CoLoad: any re-dressing applies it.
void KVO_Chara::SetSilhouette(const std::string& a_name) {
    Wear(WornKeys::kSilhouette, a_name);
}

// The pointer is the inventory's own entry, looked up afresh on each call, so it follows the key
// as it changes.
KVO_List_UserDataInventory* KVO_Chara::GetSilhouette() const {
    return WornItem(WornKeys::kSilhouette);
}
