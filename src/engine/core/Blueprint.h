#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

/// A node as data describes it, with nested templates expanded and their overrides applied.
struct Blueprint {
    struct ComponentData {
        std::string m_key;
        const TypeInfo* m_type;
        DataNode m_fields;
        bool m_isEnabled = true;
    };

    static std::shared_ptr<const Blueprint> OfTemplate(std::string_view a_name);
    static std::vector<Blueprint> OfScene(std::string_view a_name);
    static Blueprint OfData(const DataNode& a_data);
    /// A template marked `partial` makes sense only where it is nested, so it cannot be checked alone.
    static bool IsPartial(std::string_view a_name);

    /// Loads the assets that the fields of its components and of its children's name, such as sprites' sheets, for a
    /// build that follows soon. A fault in those values is left for the build to report.
    void ReadAhead() const;

    std::string m_name;
    DataNode m_properties;
    std::vector<ComponentData> m_components;
    std::vector<Blueprint> m_children;
};

}  // namespace engine
