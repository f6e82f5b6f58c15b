/*
 * Turns YAML text into a tree of DataNode values by pulling events from libyaml and descending
 * recursively. The parser holds one current event: Next replaces it, and each Read method starts
 * on the first event of its value and ends on the last. Anchored values are stored as finished
 * trees and copied where an alias names them. Limits on file size, depth and aliased values bound
 * the work that a damaged file can cause.
 */
#include "engine/data/Yaml.h"

#include <fmt/core.h>
#include <yaml.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

constexpr int kMaxDepth = 128;
/// Aliases of aliases can blow a tiny file up exponentially.
constexpr std::size_t kMaxValues = 2'000'000;
/// The largest shipped data file is a few dozen KiB; a file far larger is damaged, and parsing it would take seconds
/// and gigabytes.
constexpr std::uintmax_t kMaxFileBytes = 8 << 20;

// Counts the node itself too: a list of three scalars makes 4.
std::size_t CountValues(const DataNode& a_node) {
    std::size_t count = 1;
    if (a_node.IsScalar()) return count;
    for (const DataNode& child : a_node.IsMap() ? a_node.AsMap() : a_node.AsList()) count += CountValues(child);
    return count;
}

class Parser {
public:
    Parser(std::string_view a_text, const std::string& a_file) : m_file(SourceLocation::In(a_file).m_file) {
        yaml_parser_initialize(&m_parser);
        // An empty view may have a null data pointer, so it is replaced by a real empty string.
        const char* text = a_text.empty() ? "" : a_text.data();
        yaml_parser_set_input_string(&m_parser, reinterpret_cast<const unsigned char*>(text), a_text.size());
    }
    // The destructor frees libyaml's buffers, so a copy would free them a second time.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&m_event);
        yaml_parser_delete(&m_parser);
    }

    DataNode ReadDocument() {
        // The events come in a fixed order: stream start, document start, the root value, document
        // end, stream end. Text without a document goes straight to the stream end and gives a
        // null node.
        Next();
        if (Next() == YAML_STREAM_END_EVENT) return {DataNode::Kind::Null, {m_file, 1}};
        Next();
        DataNode root = ReadValue(0);
        Next();
        if (Next() != YAML_STREAM_END_EVENT) throw FileFault(Here(), "expected one document only");
        return root;
    }

private:
    SourceLocation At(const yaml_mark_t& a_mark) const { return {m_file, static_cast<int>(a_mark.line) + 1}; }
    SourceLocation Here() const { return At(m_event.start_mark); }
    static std::string Text(const yaml_char_t* a_text) { return a_text ? reinterpret_cast<const char*>(a_text) : ""; }

    yaml_event_type_t Next() {
        // Frees the texts of the previous event, so whatever is still needed from it must have
        // been copied before.
        yaml_event_delete(&m_event);
        if (!yaml_parser_parse(&m_parser, &m_event)) {
            throw FileFault(At(m_parser.problem_mark), m_parser.problem ? m_parser.problem : "malformed YAML");
        }
        return m_event.type;
    }

    DataNode ReadValue(int a_depth) {
        if (a_depth > kMaxDepth) throw FileFault(Here(), "nested too deeply");
        if (m_event.type == YAML_ALIAS_EVENT) return ReadAlias();
        const bool isScalar = m_event.type == YAML_SCALAR_EVENT;
        const bool isList = m_event.type == YAML_SEQUENCE_START_EVENT;
        // Copied now, because reading the children of a list or map replaces m_event.
        const std::string anchor = Text(isScalar ? m_event.data.scalar.anchor
                                        : isList ? m_event.data.sequence_start.anchor
                                                 : m_event.data.mapping_start.anchor);
        DataNode value = isScalar ? ReadScalar() : isList ? ReadList(a_depth) : ReadMap(a_depth);
        // Stored only once the value is complete, so an alias inside its own anchor cannot refer
        // to itself. A repeated anchor name replaces the earlier value for the aliases that
        // follow.
        if (!anchor.empty()) m_anchors[anchor] = value;
        return value;
    }

    DataNode ReadAlias() {
        const std::string name = Text(m_event.data.alias.anchor);
        const auto found = m_anchors.find(name);
        if (found == m_anchors.end()) throw FileFault(Here(), "unknown anchor '" + name + "'");
        // The total runs over the whole document and is checked before the copy is made. Ten
        // aliases of a list of three scalars add 40.
        m_aliasedValues += CountValues(found->second);
        if (m_aliasedValues > kMaxValues) throw FileFault(Here(), "aliases expand to too much data");
        return found->second;
    }

    DataNode ReadScalar() const {
        const auto& scalar = m_event.data.scalar;
        std::string text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        // Only an unquoted empty value or ~ is null. A quoted empty text stays a text, and so does
        // the plain word null.
        const bool isNull = scalar.style == YAML_PLAIN_SCALAR_STYLE && (text.empty() || text == "~");
        return {isNull ? DataNode::Kind::Null : DataNode::Kind::Scalar, Here(), std::move(text)};
    }

    DataNode ReadList(int a_depth) {
        DataNode list(DataNode::Kind::List, Here());
        while (Next() != YAML_SEQUENCE_END_EVENT) list.Append(ReadValue(a_depth + 1));
        return list;
    }

    DataNode ReadMap(int a_depth) {
        DataNode map(DataNode::Kind::Map, Here());
        std::vector<DataNode> merged;
        while (Next() != YAML_MAPPING_END_EVENT) {
            const DataNode key = ReadValue(a_depth + 1);
            // AsString refuses a list, a map or null as a key. The merge key "<<" is never put
            // into the map, so it may stand more than once.
            if (map.Find(key.AsString())) key.Fail("the key '" + key.AsString() + "' stands twice");
            Next();
            DataNode value = ReadValue(a_depth + 1);
            if (key.AsString() != "<<") {
                map.Set(key.AsString(), std::move(value));
            } else if (value.IsList()) {
                merged.insert(merged.end(), value.AsList().begin(), value.AsList().end());
            } else {
                merged.push_back(std::move(value));
            }
        }
        // Merging waits until the map's own keys are all known, so those win wherever they stand,
        // and earlier sources win over later ones. Own x: 1 with sources {x: 2, y: 3} and {y: 4}
        // gives x 1 and y 3. Merged entries keep their original source location.
        for (const DataNode& source : merged) {
            for (const DataNode& entry : source.AsMap()) {
                if (!map.Find(entry.Key())) map.Set(entry.Key(), entry);
            }
        }
        return map;
    }

    const char* m_file;
    yaml_parser_t m_parser{};
    yaml_event_t m_event{};
    std::map<std::string, DataNode> m_anchors;
    std::size_t m_aliasedValues = 0;
};

}  // namespace

DataNode ParseYaml(std::string_view a_text, const std::string& a_file) {
    return Parser(a_text, a_file).ReadDocument();
}

DataNode ReadYamlFile(const std::string& a_path) {
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(a_path, unknown);
    // When the size cannot be found, as for a missing file, ReadWholeFile is left to report the
    // fault.
    if (!unknown && bytes > kMaxFileBytes) {
        throw FileFault(SourceLocation::In(a_path),
                        fmt::format("the file has {} bytes, more than the {} MiB that a data file may have", bytes,
                                    kMaxFileBytes >> 20));
    }
    return ParseYaml(ReadWholeFile(a_path), a_path);
}

std::string ReadWholeFile(const std::string& a_path) {
    const std::ifstream file(a_path, std::ios::binary);
    if (!file) throw DataError(a_path + ": cannot be read");
    std::ostringstream text;
    // An empty file sets the fail bit of the string stream here, which does no harm: the result is
    // an empty string.
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace engine
