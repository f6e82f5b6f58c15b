#pragma once

#include <cstdint>

#include "engine/core/RunLocal.h"
#include "engine/services/Folders.h"

/// Tells whether a file fits on the volume of the cache folder. Sizes are in bytes.
class KVO_StorageCapaticy {
public:
    static constexpr int SAFETY_PHOTO_SAVE = 4 * 1024 * 1024;

    static std::int64_t GetCapacity() { return engine::FreeBytes(engine::Folders::Instance().m_cache); }
    static bool IsEnoughSavePhoto(std::int64_t a_size) { return GetCapacity() - SAFETY_PHOTO_SAVE >= a_size; }
    static bool IsEnoughDownloadBundle(std::int64_t a_size) { return GetCapacity() >= a_size; }

    /// Neither check looks at it.
    static int DebugValue() { return *s_debugStorageCapaticy; }
    static void SetDebugValue(int a_size) { s_debugStorageCapaticy = a_size; }

private:
    static inline engine::RunStatic<int> s_debugStorageCapaticy{1000 * 1024 * 1024};
};
