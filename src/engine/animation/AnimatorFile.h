#pragma once

#include <memory>
#include <string_view>

#include "engine/data/DataNode.h"

namespace engine {

struct AnimationClip;

/// The content of an animator file, merged over the file it extends, and the clips that can be read from it.
/// The depth arguments count files or clips that led to this one, to catch circles.
class AnimatorFile {
public:
    using Clip = std::shared_ptr<const AnimationClip>;

    AnimatorFile() = default;
    explicit AnimatorFile(const DataNode& a_content, int a_depth = 0);
    static std::shared_ptr<const AnimatorFile> Load(std::string_view a_name, int a_depth = 0);
    /// Fails at the place where the name is written when there is no such file.
    static std::shared_ptr<const AnimatorFile> Require(const DataNode& a_name, int a_depth = 0);

    const DataNode& Content() const { return m_content; }

    /// A clip or a state's motion, as `Name` in this file or `file/Name` in any; null when there is none.
    Clip FindClip(std::string_view a_name, int a_depth = 0) const;
    Clip RequireClip(const DataNode& a_name, int a_depth = 0) const;
    /// Reads a motion with no wiring.
    Clip ReadClip(const DataNode& a_data, int a_depth = 0) const;
    Clip ReadStateMotion(const DataNode& a_state, const DataNode& a_layer, int a_depth = 0) const;

private:
    Clip ReadMotion(const DataNode& a_data, const DataNode& a_layer, int a_depth) const;

    DataNode m_content{DataNode::Kind::Map, {}};
};

/// The entries of the map under a key; none when the key is absent.
const std::vector<DataNode>& EntriesOf(const DataNode& a_map, std::string_view a_key);

}  // namespace engine
