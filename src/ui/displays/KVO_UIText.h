#pragma once

#include <string>
#include "engine/core/Component.h"

namespace engine {
class Label;
}  // namespace engine

/// Shows the text of a key in a label, and again whenever the language changes.
class KVO_UIText : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_UIText>& a_fields);

    void SetTextKey(std::string a_key);
    /// Does nothing while the key is empty.
    void Apply();
    /// What the label shows now.
    std::string GetText() const;

    void OnCreate() override;
    void OnStart() override { Apply(); }

private:
    engine::Ref<engine::Label> m_label;
    std::string m_key;
};
