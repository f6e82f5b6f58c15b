#pragma once

#include <limits>
#include <string>

#include "engine/core/Component.h"

/// Defines a saved whole number.
struct KVO_List_UserDataIntParam {
    static void Describe(engine::Fields<KVO_List_UserDataIntParam>& a_fields);

    std::string m_name;
    int m_default = 0;
    int m_min = 0;
    int m_max = std::numeric_limits<int>::max();
};

/// Defines a saved decimal number.
struct KVO_List_UserDataFloatParam {
    static void Describe(engine::Fields<KVO_List_UserDataFloatParam>& a_fields);

    std::string m_name;
    float m_default = 0;
    float m_min = 0;
    float m_max = std::numeric_limits<float>::max();
};

/// Defines a saved flag.
struct KVO_List_UserDataFlagParam {
    static void Describe(engine::Fields<KVO_List_UserDataFlagParam>& a_fields);

    std::string m_name;
    int m_default = 0;  // the raw value; anything but 0 reads as set
};

/// Defines a saved text.
struct KVO_List_UserDataStringParam {
    static void Describe(engine::Fields<KVO_List_UserDataStringParam>& a_fields);

    std::string m_name;
    std::string m_default;
};

/// Defines a saved date.
struct KVO_List_UserDataDateParam {
    static void Describe(engine::Fields<KVO_List_UserDataDateParam>& a_fields);

    std::string m_name;
};

/// Defines an item.
struct KVO_List_UserDataInventoryParam {
    static void Describe(engine::Fields<KVO_List_UserDataInventoryParam>& a_fields);

    int id = 0;  // part of its saved keys
    std::string name;
    int index = 0;  // number in its text keys
    std::string icon_sprite_name;
    int price = 0;
    int count_max = 1;
    int default_count = 0;
    int treasures = 0;         // 1 or more: sold out once owned
    std::string release_flag;  // empty: on sale at once; "disable": never; else the flag that releases it
};
