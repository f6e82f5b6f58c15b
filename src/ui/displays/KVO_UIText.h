#pragma once

#include <string>
#include "framework/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

/// Shows the text of a key in a label, and again whenever the language changes.
class KVO_UIText : public Component {
public:
    static void Describe(Fields<KVO_UIText>& a_fields);

    void SetTextKey(std::string a_key);
    /// Does nothing while the key is empty.
    void Apply();
    /// What the label shows now.
    std::string GetText() const;

    void OnCreate() override;

private:
    Ref<Label> m_label;
    std::string m_key;
};
