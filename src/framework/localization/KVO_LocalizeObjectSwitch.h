#pragma once

#include <vector>

#include "framework/localization/KVO_Localize.h"

/// Shows, of the nodes it lists, only those meant for the current language.
class KVO_LocalizeObjectSwitch : public engine::Component {
public:
    struct LocalizeObjectList {
        static void Describe(engine::Fields<LocalizeObjectList>& a_fields);

        KVO_Localize::Language m_language = KVO_Localize::Language::NONE;
        std::vector<engine::Ref<engine::Node>> m_enableObjectList;
    };

    static void Describe(engine::Fields<KVO_LocalizeObjectSwitch>& a_fields);

    void OnStart() override;

private:
    std::vector<LocalizeObjectList> m_list;
};
