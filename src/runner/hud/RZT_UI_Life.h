#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Animator;
class Grid;
}  // namespace engine

class RZT_PlayerChara;
class RZT_Shaker;

/// Shows the runner's life as a row of hearts, of which the last full one beats.
class RZT_UI_Life : public Component {
public:
    struct LifeNode {
        static void Describe(Fields<LifeNode>& a_fields);

        Ref<Node> m_root;
        Ref<Node> m_lifeObject;
        Ref<Animator> m_anim;
    };

    static void Describe(Fields<RZT_UI_Life>& a_fields);

    void OnEnable() override { m_isSetup = false; }
    void OnUpdate() override;

private:
    void ShowSlots();
    void Refresh();
    /// Does nothing for a heart that the row lacks.
    void Fire(int a_heart, std::string_view a_trigger);

    std::vector<LifeNode> m_lifeList;
    Ref<RZT_Shaker> m_shaker;
    Ref<Grid> m_grid;

    Ref<RZT_PlayerChara> m_playerChara;
    int m_lastLife = 0;
    bool m_isSetup = false;
};
