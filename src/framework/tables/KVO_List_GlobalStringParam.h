/*
 * A pair of name and value, which KVO_Parameter::GetGlobalString looks up by the exact name.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"

/// A named constant string.
struct KVO_List_GlobalStringParam {
    static void Describe(engine::Fields<KVO_List_GlobalStringParam>& a_fields);

    std::string m_name;
    std::string m_value;
};
