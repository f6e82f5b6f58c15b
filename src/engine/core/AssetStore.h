#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/DataNode.h"

namespace engine {

/// Finds asset files by kind and name, and keeps what was loaded until nothing references it.
///
/// A kind is a folder such as "scenes" or "atlases"; a name is a file's name without its extension, wherever the
/// file lies below that folder. A file in a later folder hides one of the same name in an earlier folder.
class AssetStore {
public:
    void AddFolder(const std::string& a_folder);
    /// Forgets which files there are, for when some were written during the run.
    void Rescan();

    /// The file's path, or an empty text when there is none. `a_file` includes the extension.
    std::string FindFile(std::string_view a_kind, std::string_view a_file);
    /// The names of a kind's files with the extension (".yaml"), sorted.
    std::vector<std::string> Names(std::string_view a_kind, std::string_view a_extension = ".yaml");
    bool Exists(std::string_view a_kind, std::string_view a_name);

    /// Parses `name.yaml` and joins every `name.<topic>.yaml` to it, in file-name order: lists under the same key
    /// are concatenated and maps merged. Throws a DataError when there is no such file.
    DataNode Read(std::string_view a_kind, std::string_view a_name);
    /// A map directly in the asset folder, such as "palette". A later folder's keys replace an earlier one's.
    DataNode ReadTopFile(std::string_view a_name) const;
    /// `settings.yaml`.
    const DataNode& Settings();

    /// The T of that name, made by `a_load` (which returns a shared pointer) when it is not loaded.
    template <class T, class Load>
    std::shared_ptr<T> Cached(std::string_view a_name, Load a_load) {
        std::shared_ptr<const void> asset = FindCached(typeid(T), a_name);
        if (!asset) {
            asset = std::shared_ptr<T>(a_load());
            m_cache[typeid(T)].emplace(a_name, asset);
        }
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(asset));
    }
    /// Drops every loaded asset that only the store still holds.
    void UnloadUnused();
    std::size_t LoadedCount() const;
    /// Whether Read has been asked for it in this run; the asset check finds files that nothing names with this.
    bool WasRead(std::string_view a_kind, std::string_view a_name) const;

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    const ByName<std::string>& FilesOf(std::string_view a_kind);
    std::shared_ptr<const void> FindCached(std::type_index a_type, std::string_view a_name);

    std::vector<std::string> m_folders;  ///< The latest first.
    ByName<ByName<std::string>> m_files;
    std::map<std::type_index, ByName<std::shared_ptr<const void>>> m_cache;
    std::set<std::string> m_read;
    std::unique_ptr<DataNode> m_settings;
};

AssetStore& Assets();

}  // namespace engine
