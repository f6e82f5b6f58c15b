#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/data/DataError.h"

namespace engine {

/// Loads every scene, template, animator and table through the real loader, and resolves every name in them.
/// Needs a Runtime with no scene.
class AssetCheck {
public:
    using NameTest = std::function<bool(const std::string&)>;

    AssetCheck();

    /// Says how to resolve the fields marked `.Names(a_kind)`. The kind "scene" is known already.
    void AddNameKind(const std::string& a_kind, NameTest a_isDefined);
    /// Runs one check; what it throws becomes a fault.
    void Try(const std::function<void()>& a_check);
    void Report(const DataError& a_fault) { m_faults.insert(a_fault.what()); }
    /// Reports a name of a kind that nothing defines.
    void Resolve(const std::string& a_kind, const std::string& a_name, SourceLocation a_where);

    /// Checks everything. Tables that code loads by name must have been loaded before.
    const std::set<std::string>& Run();

private:
    void CheckNodes();
    void CheckEveryTableIsUsed();

    std::map<std::string, NameTest> m_nameKinds;
    std::set<std::string> m_faults;
};

}  // namespace engine
