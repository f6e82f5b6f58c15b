#pragma once

#include <vector>

#include "framework/Prelude.h"

/// Shows one node of a list, such as one shape of the mouth. The others stay active, at scale 0.
class KVO_Chara_ToggleObjects : public Component {
public:
    /// The index that shows every node.
    static constexpr int kAll = -1;

    static void Describe(Fields<KVO_Chara_ToggleObjects>& a_fields);

    /// Takes effect at once. An index outside the list shows nothing.
    void SetIndex(int a_index);
    int GetIndex() const { return m_index; }
    int GetCount() const { return static_cast<int>(m_toggleObjectsList.size()); }
    void Reflesh() { Show(m_index); }

    void OnStart() override { Show(kAll); }
    void OnLateUpdate() override;

private:
    void Show(int a_index);

    std::vector<Ref<Node>> m_toggleObjectsList;
    int m_index = 0;
    bool m_isSetup = false;
};
