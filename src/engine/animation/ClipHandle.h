#pragma once

#include <memory>
#include <string_view>

namespace engine {

class DataNode;
struct AnimationClip;
struct LoadContext;

/// A shared animation clip, or none. As a field, data gives `file/Name` or the motion in place.
class ClipHandle {
public:
    /// By `file/Name`; empty when there is no such clip.
    static ClipHandle Find(std::string_view a_name);

    explicit operator bool() const { return m_clip != nullptr; }
    const std::shared_ptr<const AnimationClip>& Shared() const { return m_clip; }

    void ReadData(const DataNode& a_data, const LoadContext&);

private:
    std::shared_ptr<const AnimationClip> m_clip;
};

}  // namespace engine
