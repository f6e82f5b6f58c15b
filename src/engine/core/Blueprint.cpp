/*
 * Turns scene and template data into trees of Blueprint nodes with their `use` entries resolved.
 * The Expander first builds the node of the used template, with parameters filled into a copy of
 * its file, and then lays the user's own data over it. Children go through the same expansion, so
 * templates can nest, and a stack of open names stops one from containing itself. Parsed template
 * files and templates expanded with their default parameters are cached in the asset store, while
 * a scene is read and expanded on each call.
 */
#include "engine/core/Blueprint.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/AssetStore.h"

namespace engine {
namespace {

// Keys in neither of these lists are taken as component types, so a new node key must be added to
// one of them.
constexpr std::array<std::string_view, 7> kProperties{"pos", "rot", "scale", "alpha", "active", "layer", "tag"};
constexpr std::array<std::string_view, 8> kStructure{"name",   "use",      "with",   "override",
                                                     "remove", "children", "params", "partial"};

// The store caches by type and name, so this type keeps the parsed file apart from the expanded
// Blueprint of the same name.
struct TemplateFile {
    DataNode m_data;
};

std::shared_ptr<TemplateFile> ReadTemplate(std::string_view a_name) {
    return Assets().Cached<TemplateFile>(
        a_name, [&] { return std::make_shared<TemplateFile>(TemplateFile{Assets().Read("templates", a_name)}); });
}

bool IsParameterName(std::string_view a_text) {
    return !a_text.empty() && std::isalpha(static_cast<unsigned char>(a_text[0])) &&
           std::ranges::all_of(a_text, [](unsigned char a_char) { return std::isalnum(a_char) || a_char == '_'; });
}

const DataNode& Parameter(const DataNode& a_parameters, std::string_view a_name, const DataNode& a_user) {
    const DataNode* value = a_parameters.Find(a_name);
    if (!value) a_user.Fail(fmt::format("'{}' is not among this template's params", a_name));
    return *value;
}

/// `$name` stands for a parameter's whole value, and `${name}` for its text inside a longer text.
void Substitute(DataNode& a_data, const DataNode& a_parameters) {
    // Children come before the node itself, so a value put in by Replace is not searched for
    // placeholders again.
    for (DataNode& child : a_data.Children()) Substitute(child, a_parameters);
    if (!a_data.IsScalar() || a_data.AsString().find('$') == std::string::npos) return;
    std::string text = a_data.AsString();
    // Replacing the whole node lets a parameter be a list or a map as well as a text. "$5" is no
    // parameter name and stays as written.
    if (text[0] == '$' && IsParameterName(text.substr(1))) {
        return a_data.Replace(Parameter(a_parameters, text.substr(1), a_data));
    }
    for (std::size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) a_data.Fail("expected '}' after '${'");
        const std::string& value = Parameter(a_parameters, text.substr(open + 2, close - open - 2), a_data).AsString();
        text.replace(open, close - open + 1, value);
        // Continues after the inserted value, so a "${" inside it is left alone. With size "big",
        // "hp_${size}_x" becomes "hp_big_x" and the search goes on from index 6.
        open += value.size();
    }
    a_data.Replace(DataNode(DataNode::Kind::Scalar, a_data.Where(), std::move(text)));
}

// Searches breadth first: a child wins over a deeper node of the same name, and the earlier one
// wins on the same level. The top node itself is never a match.
Blueprint* FindNearest(Blueprint& a_top, std::string_view a_name) {
    std::vector<Blueprint*> queue{&a_top};
    for (std::size_t index = 0; index < queue.size(); ++index) {
        for (Blueprint& child : queue[index]->m_children) {
            if (child.m_name == a_name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Blueprint& FindOverridden(Blueprint& a_top, const DataNode& a_override) {
    Blueprint* target = &a_top;
    // Each step searches at any depth below the node found before it. "Panel/Icon" finds the
    // nearest Panel, then the nearest Icon under that; an empty key means the top node itself.
    for (std::string_view path = a_override.Key(); !path.empty();) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        target = FindNearest(*target, step);
        if (!target) a_override.Fail(fmt::format("there is no node '{}' to override", a_override.Key()));
    }
    return *target;
}

void ApplyComponent(Blueprint& a_node, const DataNode& a_data) {
    // Data for a component the node already has is merged into it field by field, and the
    // component keeps its place in the order.
    auto component = std::ranges::find(a_node.m_components, a_data.Key(), &Blueprint::ComponentData::m_key);
    if (component == a_node.m_components.end()) {
        // "Type.2" is a second component of the type.
        const TypeInfo* type = FindComponentType(a_data.Key().substr(0, a_data.Key().find('.')));
        if (!type) {
            a_data.Fail(fmt::format("unknown key '{}'; expected a component type or one of {}, {}", a_data.Key(),
                                    fmt::join(kProperties, ", "), fmt::join(kStructure, ", ")));
        }
        a_node.m_components.push_back({a_data.Key(), type, DataNode(DataNode::Kind::Map, a_data.Where())});
        // The push may have moved the vector's elements, so the iterator is taken anew.
        component = std::prev(a_node.m_components.end());
    }
    for (const DataNode& field : a_data.AsMap()) {
        // "enabled" switches the component itself, unless its type declares a field of that name.
        if (field.Key() == "enabled" && !component->m_type->FindField("enabled")) {
            if (!field.IsNull()) component->m_isEnabled = field.AsBool();
        } else if (!field.IsNull() || !component->m_fields.Find(field.Key())) {
            // A null is stored only where the field has no entry yet, so it never wipes out a
            // value that came from a template.
            component->m_fields.Set(field.Key(), field);
        }
    }
}

void Remove(Blueprint& a_node, const DataNode& a_name) {
    const std::string& name = a_name.AsString();
    // Both lists are searched, so a component and a direct child that share the name go together.
    // Deeper nodes are not touched.
    const auto removed = std::erase_if(a_node.m_components, [&](const auto& a_data) { return a_data.m_key == name; }) +
                         std::erase_if(a_node.m_children, [&](const auto& a_child) { return a_child.m_name == name; });
    if (removed == 0) a_name.Fail(fmt::format("there is no component or child '{}' to remove", name));
}

/// Expands node data, and knows the templates it is inside of, so that it can refuse a cycle.
class Expander {
public:
    Blueprint Expand(const DataNode& a_data) {
        Blueprint node;
        if (const DataNode* use = a_data.Find("use")) {
            const std::string& name = use->AsString();
            if (!Assets().Exists("templates", name)) use->Fail(fmt::format("there is no template '{}'", name));
            if (std::ranges::count(m_open, name)) use->Fail(fmt::format("the template '{}' contains itself", name));
            node = ExpandTemplate(name, a_data.Find("with"));
        } else if (const DataNode* with = a_data.Find("with")) {
            with->Fail("'with' needs 'use'");
        }
        // The template's node is complete by now, so the user's data can remove or override
        // anything the template brought in.
        Apply(node, a_data);
        return node;
    }

    Blueprint ExpandTemplate(std::string_view a_name, const DataNode* a_arguments) {
        // Must be a copy: Substitute rewrites the tree, and the cached file has to keep its
        // placeholders for the next use with other arguments.
        DataNode data = ReadTemplate(a_name)->m_data;
        const DataNode* declared = data.Find("params");
        // Copied out because Substitute also walks the `params` entry within the data it rewrites.
        DataNode parameters = declared ? *declared : DataNode();
        if (a_arguments) {
            for (const DataNode& argument : a_arguments->AsMap()) {
                // Called only for its failure when the template does not declare the argument. A
                // null argument then leaves the default in place.
                Parameter(parameters, argument.Key(), argument);
                if (!argument.IsNull()) parameters.Set(argument.Key(), argument);
            }
        }
        if (declared) Substitute(data, parameters);

        // The name is open only while its own data is expanded, so two siblings may use the same
        // template but a nested use of it is refused.
        m_open.emplace_back(a_name);
        Blueprint node = Expand(data);
        m_open.pop_back();
        // Replaces a name written in the template's own data; only the user's `name`, applied
        // later, can change it.
        node.m_name = a_name;
        return node;
    }

private:
    // The order matters. Removals come first, so a component can be removed and written anew
    // without its inherited fields. Overrides come before children, so they search only the nodes
    // that were already there and not those this data adds.
    void Apply(Blueprint& a_node, const DataNode& a_data) {
        if (const DataNode* removals = a_data.Find("remove")) {
            for (const DataNode& name : removals->AsList()) Remove(a_node, name);
        }
        for (const DataNode& entry : a_data.AsMap()) {
            if (std::ranges::count(kProperties, entry.Key())) {
                if (!entry.IsNull()) a_node.m_properties.Set(entry.Key(), entry);
            } else if (!std::ranges::count(kStructure, entry.Key())) {
                ApplyComponent(a_node, entry);
            }
        }
        if (const DataNode* name = a_data.Find("name")) a_node.m_name = name->AsString();
        if (const DataNode* overrides = a_data.Find("override")) {
            for (const DataNode& entry : overrides->AsMap()) {
                if (entry.Find("use") || entry.Find("with")) entry.Fail("an override cannot have 'use' or 'with'");
                // An override is applied like any node data, so it can itself remove, override and
                // add children.
                Apply(FindOverridden(a_node, entry), entry);
            }
        }
        if (const DataNode* children = a_data.Find("children")) {
            for (const DataNode& child : children->AsList()) a_node.m_children.push_back(Expand(child));
        }
    }

    std::vector<std::string> m_open;
};

}  // namespace

std::shared_ptr<const Blueprint> Blueprint::OfTemplate(std::string_view a_name) {
    return Assets().Cached<Blueprint>(
        a_name, [&] { return std::make_shared<Blueprint>(Expander().ExpandTemplate(a_name, nullptr)); });
}

std::vector<Blueprint> Blueprint::OfScene(std::string_view a_name) {
    const DataNode data = Assets().Read("scenes", a_name);
    std::vector<Blueprint> roots;
    for (const DataNode& root : data.AsList()) roots.push_back(OfData(root));
    return roots;
}

Blueprint Blueprint::OfData(const DataNode& a_data) {
    return Expander().Expand(a_data);
}

// Loads ahead what the component fields refer to, through the hook of each field type that has
// one, and does the same for all nodes below.
void Blueprint::ReadAhead() const {
    for (const ComponentData& component : m_components) {
        if (!component.m_type || !(component.m_fields.IsMap() || component.m_fields.IsList())) continue;
        const bool isMap = component.m_fields.IsMap();
        const std::vector<DataNode>& values = isMap ? component.m_fields.AsMap() : component.m_fields.AsList();
        const std::vector<Field>& declared = component.m_type->m_fields;
        for (size_t at = 0; at < values.size(); ++at) {
            const Field* field = nullptr;
            if (isMap) {
                field = component.m_type->FindField(values[at].Key());
            } else if (at < declared.size()) {
                // Fields written as a list are matched by position: the second value belongs to
                // the second declared field, and surplus values are passed over.
                field = &declared[at];
            }
            if (!field || !field->m_type->m_readAhead || values[at].IsNull()) continue;
            try {
                field->m_type->m_readAhead(values[at]);
            } catch (const std::exception&) {
                // The build reads it again, and reports the fault where it belongs.
            }
        }
    }
    for (const Blueprint& child : m_children) child.ReadAhead();
}

// Looks at the template's own file without expanding it, so the mark does not carry over to a
// template that uses a partial one. A file without the key is not partial.
bool Blueprint::IsPartial(std::string_view a_name) {
    const auto file = ReadTemplate(a_name);
    const DataNode* partial = file->m_data.Find("partial");
    return partial && partial->AsBool();
}

}  // namespace engine
