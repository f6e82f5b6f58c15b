#pragma once

#include <functional>
#include <string>
#include "framework/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

/// Keeps a label showing a saved entry's value, minimum or maximum.
class KVO_UIUserDataLabel : public Component {
public:
    enum class ParamType { Current, Min, Max };

    static void Describe(Fields<KVO_UIUserDataLabel>& a_fields);

    void OnStart() override;
    void OnUpdate() override;

private:
    using Reader = std::function<std::string()>;

    /// Empty when the name is of no kind that can be shown, or names no entry.
    Reader MakeReader() const;

    std::string m_userDataName;
    ParamType m_paramType = ParamType::Current;
    Ref<Label> m_label;
    Reader m_readEntry;
};
