/*
 * Keeps one list of mentions, reached through RunLocal, that Note adds to only after
 * StartCollecting has switched it on.
 */
#include "engine/core/NameMentions.h"

#include "engine/core/RunLocal.h"

namespace engine {
namespace {

struct Collection {
    bool m_isOn = false;
    std::vector<NameMentions::Mention> m_mentions;
};

}  // namespace

void NameMentions::Note(const char* a_kind, const DataNode& a_value) {
    Collection& collection = RunLocal<Collection>();
    if (!collection.m_isOn) return;
    // Lists may nest, and each text is noted with its own place in the data. Maps and empty texts
    // add nothing.
    if (a_value.IsList()) {
        for (const DataNode& element : a_value.AsList()) Note(a_kind, element);
    } else if (a_value.IsScalar() && !a_value.AsString().empty()) {
        collection.m_mentions.push_back({a_kind, a_value.AsString(), a_value.Where()});
    }
}

void NameMentions::StartCollecting() {
    RunLocal<Collection>().m_isOn = true;
}

const std::vector<NameMentions::Mention>& NameMentions::All() {
    return RunLocal<Collection>().m_mentions;
}

}  // namespace engine
