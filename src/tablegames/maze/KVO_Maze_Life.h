#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

class KVO_Maze_CharaBase;

/// Shows a maze character's life as a row of hearts.
class KVO_Maze_Life : public Component {
public:
    struct LifeObject {
        static void Describe(Fields<LifeObject>& a_fields);

        Ref<Sprite> m_base;
        Ref<Sprite> m_heart;
    };

    static void Describe(Fields<KVO_Maze_Life>& a_fields);

    void InitLife(KVO_Maze_CharaBase& a_chara);
    void Reflesh();
    /// Shows the life once more, and then keeps that picture.
    void DisableUpdate();

    void OnUpdate() override;

private:
    std::vector<LifeObject> m_lifeObjectList;
    Ref<KVO_Maze_CharaBase> m_chara;
    bool m_isDisableUpdate = false;
};
