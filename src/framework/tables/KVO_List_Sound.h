#pragma once

#include <string>

#include "engine/core/Component.h"

/// A music or sound-effect cue.
struct KVO_List_Sound {
    static void Describe(engine::Fields<KVO_List_Sound>& a_fields);

    std::string cueName;
    std::string resourceName;  // the audio clip; the cue name when left out
    int onMemory = 1;          // 1: playable in every scene
    int isLoop = 0;
    float volume = 1;
    int isStopSceneChange = 0;
    int isSingleNode = 0;
};

/// Sizes of the voice pools.
struct KVO_List_SoundSystem {
    static void Describe(engine::Fields<KVO_List_SoundSystem>& a_fields);

    int bgmCueCount = 1;
    int seCueCount = 1;
};
