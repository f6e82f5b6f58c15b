#include "engine/core/AssetStore.h"

#include <fmt/core.h>
#include <algorithm>
#include <filesystem>

#include "engine/core/Asset.h"
#include "engine/core/RunLocal.h"
#include "engine/data/Yaml.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kYaml = ".yaml";

/// What a file holds at its top. An empty file would otherwise read as an empty list or map: a scene with nothing
/// to tap, or a template that spawns no node for code that expects one.
struct DocumentKind {
    bool m_isList;
    std::string_view m_what;
};
/// Files directly in the asset folder, such as the settings.
constexpr DocumentKind kTopFile{false, "a map"};

DocumentKind DocumentKindOf(std::string_view a_kind) {
    if (a_kind == "scenes") return {true, "a list of the scene's root nodes"};
    if (a_kind == "templates") return {false, "a map that describes a node"};
    if (a_kind == "animators") return {false, "a map of an animator's states"};
    if (a_kind == "tables") return {false, "a map that holds a table"};
    if (a_kind == "atlases") return {false, "a map of a sheet's pictures"};
    return kTopFile;
}

/// The file's document, when it is of the kind.
DataNode ReadDocument(const std::string& a_path, DocumentKind a_kind) {
    DataNode document = ReadYamlFile(a_path);
    if (document.IsNull()) document.Fail(fmt::format("the file holds nothing; expected {}", a_kind.m_what));
    if (!(a_kind.m_isList ? document.IsList() : document.IsMap())) document.FailExpecting(a_kind.m_what);
    return document;
}

/// Joins a topic into the whole in place: lists grow, maps merge key by key, and the part's nodes are moved in.
void Join(DataNode& a_whole, DataNode a_part) {
    if (a_whole.IsList()) {
        a_part.AsList();  // Fails unless the part is a list too.
        for (DataNode& element : a_part.Children()) a_whole.Append(std::move(element));
    } else if (a_whole.IsNull()) {
        a_whole.Replace(std::move(a_part));
    } else {
        a_part.AsMap();  // Fails unless the part is a map too.
        for (DataNode& entry : a_part.Children()) {
            const auto existing = std::ranges::find_if(
                a_whole.Children(), [&](const DataNode& a_child) { return a_child.Key() == entry.Key(); });
            if (existing == a_whole.Children().end()) {
                std::string key = entry.Key();
                a_whole.Set(std::move(key), std::move(entry));
                continue;
            }
            if (existing->IsScalar()) entry.Fail(fmt::format("'{}' is already set", entry.Key()));
            Join(*existing, std::move(entry));
        }
    }
}

/// A topic's own columns and defaults hold for its rows alone, so they are applied before it is joined.
DataNode ReadTopic(const std::string& a_path, DocumentKind a_kind) {
    DataNode topic = ReadDocument(a_path, a_kind);
    if (topic.IsList() || !(topic.Find("columns") || topic.Find("defaults"))) return topic;
    // The rows keep the place of the topic's list, so that a fault in joining them names the file.
    const DataNode* list = topic.Find("list");
    const SourceLocation where = list ? list->Where() : topic.Where();
    DataNode rows(DataNode::Kind::List, where);
    for (const DataNode& row : ExpandTableRows(topic)) rows.Append(row);
    DataNode expanded(DataNode::Kind::Map, where);
    expanded.Set("list", std::move(rows));
    return expanded;
}

}  // namespace

AssetStore& Assets() {
    return RunLocal<AssetStore>();
}

void AssetStore::AddFolder(const std::string& a_folder) {
    m_folders.insert(m_folders.begin(), a_folder);
    Rescan();
}

void AssetStore::Rescan() {
    m_files.clear();
    m_settings.reset();
}

const AssetStore::ByName<std::string>& AssetStore::FilesOf(std::string_view a_kind) {
    if (const auto known = m_files.find(a_kind); known != m_files.end()) return known->second;
    ByName<std::string> files;
    for (const std::string& folder : m_folders) {
        ByName<std::string> own;
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(folder) / a_kind, absent)) {
            if (!entry.is_regular_file()) continue;
            const auto [other, isNew] = own.emplace(entry.path().filename().string(), entry.path().string());
            if (!isNew) throw DataError(SourceLocation::In(entry.path()), "has the same name as " + other->second);
        }
        files.merge(own);
    }
    return m_files.emplace(a_kind, std::move(files)).first->second;
}

std::string AssetStore::FindFile(std::string_view a_kind, std::string_view a_file) {
    const auto& files = FilesOf(a_kind);
    const auto found = files.find(a_file);
    return found == files.end() ? std::string() : found->second;
}

std::vector<std::string> AssetStore::Names(std::string_view a_kind, std::string_view a_extension) {
    std::set<std::string> names;
    for (const auto& [file, path] : FilesOf(a_kind)) {
        if (file.ends_with(a_extension)) names.insert(file.substr(0, file.find('.')));
    }
    return {names.begin(), names.end()};
}

bool AssetStore::Exists(std::string_view a_kind, std::string_view a_name) {
    return !FindFile(a_kind, fmt::format("{}{}", a_name, kYaml)).empty();
}

DataNode AssetStore::Read(std::string_view a_kind, std::string_view a_name) {
    const std::string main = FindFile(a_kind, fmt::format("{}{}", a_name, kYaml));
    if (main.empty()) throw DataError(fmt::format("there is no '{}' among the {}", a_name, a_kind));
    m_read.insert(fmt::format("{}/{}", a_kind, a_name));

    const DocumentKind kind = DocumentKindOf(a_kind);
    DataNode whole = ReadDocument(main, kind);
    const auto& files = FilesOf(a_kind);
    const std::string prefix = fmt::format("{}.", a_name);
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(kYaml) && file->second != main) Join(whole, ReadTopic(file->second, kind));
    }
    return whole;
}

DataNode AssetStore::ReadTopFile(std::string_view a_name) const {
    DataNode whole;
    for (const std::string& folder : m_folders) {
        const std::string path = fmt::format("{}/{}{}", folder, a_name, kYaml);
        if (!fs::exists(path)) continue;
        DataNode lower = ReadDocument(path, kTopFile);
        for (const DataNode& entry : whole.AsMap()) lower.Set(entry.Key(), entry);
        whole = std::move(lower);
    }
    return whole;
}

const DataNode& AssetStore::Settings() {
    if (!m_settings) m_settings = std::make_unique<DataNode>(ReadTopFile("settings"));
    return *m_settings;
}

std::shared_ptr<const void> AssetStore::FindCached(std::type_index a_type, std::string_view a_name) {
    const auto& assets = m_cache[a_type];
    const auto found = assets.find(a_name);
    return found == assets.end() ? nullptr : found->second;
}

void AssetStore::UnloadUnused() {
    // Dropping one asset can release the last reference to another.
    for (std::size_t dropped = 1; dropped > 0;) {
        dropped = 0;
        for (auto& [type, assets] : m_cache) {
            dropped += std::erase_if(assets, [](const auto& a_entry) { return a_entry.second.use_count() == 1; });
        }
    }
}

std::size_t AssetStore::LoadedCount() const {
    std::size_t count = 0;
    for (const auto& [type, assets] : m_cache) count += assets.size();
    return count;
}

bool AssetStore::WasRead(std::string_view a_kind, std::string_view a_name) const {
    return m_read.contains(fmt::format("{}/{}", a_kind, a_name));
}

}  // namespace engine
