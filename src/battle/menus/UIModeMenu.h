#pragma once

#include "framework/Prelude.h"

struct LMQ_List_MainMenuParam;

namespace LQM::UI {

class UIMainMenuItem;

/// A menu with a card for each main-menu row that it lists.
class UIModeMenu : public Component {
public:
    static void Describe(Fields<UIModeMenu>& a_fields);

    /// Makes the cards, in table order.
    void Setup();
    /// Refreshes them.
    void Update();

    void OnUpdate() override { Update(); }

protected:
    virtual bool Lists(const LMQ_List_MainMenuParam&) const { return true; }

    Template m_itemPrefab;

private:
    Ref<Node> m_spawnTarget;
    std::vector<Ref<UIMainMenuItem>> m_list;
};

}  // namespace LQM::UI
