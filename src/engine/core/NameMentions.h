#pragma once

#include <string>
#include <vector>

#include "engine/data/DataNode.h"

namespace engine {

/// Collects the names that data mentions (sound cues, text keys, ...) while the asset check loads everything.
class NameMentions {
public:
    struct Mention {
        std::string m_kind;
        std::string m_name;
        SourceLocation m_where;
    };

    /// Notes a text, or every text of a list. Does nothing outside the asset check.
    static void Note(const char* a_kind, const DataNode& a_value);
    static void StartCollecting();
    static const std::vector<Mention>& All();
};

}  // namespace engine
