/*
 * Chooses a reader function once, at the start, from the entry's name, then calls it on each
 * update to rewrite the label. A name changed after the start therefore has no effect. The readers
 * hold plain pointers to the entries, so these must stay in place for as long as the label
 * updates.
 */
#include "ui/displays/KVO_UIUserDataLabel.h"

#include "engine/text/Label.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"

namespace {

template <class Entry>
std::function<std::string()> NumberReader(const Entry* a_entry, KVO_UIUserDataLabel::ParamType a_type) {
    using enum KVO_UIUserDataLabel::ParamType;
    // An empty reader tests false, so OnUpdate then leaves the label as it is.
    if (!a_entry) return {};
    return [a_entry, a_type] {
        if (a_type == Current) return fmt::format("{}", a_entry->GetValue());
        return fmt::format("{}", a_type == Min ? a_entry->GetMinValue() : a_entry->GetMaxValue());
    };
}

}  // namespace

void KVO_UIUserDataLabel::Describe(Fields<KVO_UIUserDataLabel>& a_fields) {
    a_fields.Add("m_userDataName", &KVO_UIUserDataLabel::m_userDataName).Names("entry");
    a_fields.Add("m_paramType", &KVO_UIUserDataLabel::m_paramType);
    a_fields.Add("m_label", &KVO_UIUserDataLabel::m_label);
}

void KVO_UIUserDataLabel::OnStart() {
    if (!m_label) m_label = GetNode()->Get<Label>();
    m_readEntry = MakeReader();
}

void KVO_UIUserDataLabel::OnUpdate() {
    if (m_label && m_readEntry) m_label->SetText(m_readEntry());
}

KVO_UIUserDataLabel::Reader KVO_UIUserDataLabel::MakeReader() const {
    KVO_UserDataManager& store = *KVO_System::UserData();
    // Matches the part anywhere in the name; the first test below that succeeds decides the kind.
    const auto nameHas = [this](std::string_view a_part) { return m_userDataName.find(a_part) != std::string::npos; };
    if (nameHas("PRM_INT")) return NumberReader(store.GetInt(m_userDataName), m_paramType);
    if (nameHas("PRM_FLOAT") || nameHas("PRM_FLT")) return NumberReader(store.GetFloat(m_userDataName), m_paramType);
    // From here on m_paramType plays no part: flags, strings and inventory counts show their
    // present value only.
    if (nameHas("PRM_FLAG")) {
        if (const auto* flag = store.GetFlag(m_userDataName))
            return [flag] { return flag->GetValue() ? "True" : "False"; };
    } else if (nameHas("PRM_STR")) {
        if (const auto* text = store.GetString(m_userDataName)) return [text] { return text->GetValue(); };
    } else if (nameHas("PRM_INV")) {
        if (const auto* item = store.GetInventory(m_userDataName))
            return [item] { return std::to_string(item->GetCount()); };
    }
    return {};
}
