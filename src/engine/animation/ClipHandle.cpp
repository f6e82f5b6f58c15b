/*
 * Fills a handle through a default-constructed AnimatorFile: a name is looked up there, and data
 * is either a scalar reference or a clip read in place.
 */
#include "engine/animation/ClipHandle.h"

#include "engine/animation/AnimatorFile.h"

namespace engine {

ClipHandle ClipHandle::Find(std::string_view a_name) {
    ClipHandle handle;
    handle.m_clip = AnimatorFile().FindClip(a_name);
    return handle;
}

void ClipHandle::ReadData(const DataNode& a_data, const LoadContext&) {
    const AnimatorFile none;
    m_clip = a_data.IsScalar() ? none.RequireClip(a_data) : none.ReadClip(a_data);
}

}  // namespace engine
