#pragma once

#include <string>
#include <string_view>

#include "engine/data/DataNode.h"

/// Reads YAML into DataNodes. Anchors, aliases and `<<` merges work; a repeated key is an error.
namespace engine {

/// `a_file` is the name that errors give.
DataNode ParseYaml(std::string_view a_text, const std::string& a_file);
/// Refuses a file over 8 MiB before reading it.
DataNode ReadYamlFile(const std::string& a_path);
/// The whole file; throws a DataError when it cannot be read.
std::string ReadWholeFile(const std::string& a_path);

}  // namespace engine
