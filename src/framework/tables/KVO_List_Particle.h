#pragma once

#include <string>

#include "engine/core/Component.h"

/// An effect pool; its key is the name of its template.
struct KVO_List_Particle {
    static void Describe(engine::Fields<KVO_List_Particle>& a_fields);

    std::string key;
    int num = 1;
    int loop = 0;
};
