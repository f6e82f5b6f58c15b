#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerListener.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

class KVO_Maze_BoardBase;
class KVO_Maze_CharaBase;
class KVO_Maze_EnemyProjectile;
class KVO_Maze_Wall;

/// One room of the maze: its floor, its item, its walls and the arrow of its trap.
class KVO_Maze_Trout : public Component, public PointerListener {
public:
    enum class MAPCHIP_TYPE { NONE, HARDBLOCK, BLOCK, FLOOR, NEEDLE_DISABLE, NEEDLE_ENABLE, SPAWNER };
    enum class ITEM_TYPE {
        NONE,
        KEY,
        DOOR_CLOSE,
        DOOR_OPEN,
        POWERSWORD,
        MATTOCK,
        POTION,
        CLOCK,
        POWERSHIELD,
        DOOR_DUMMY,
        NEEDLE_DISABLE,
        NEEDLE_ENABLE,
        ARROW_SWITCH,
    };
    /// Bit flags.
    enum class WALL_DIRECT { UP = 2, DOWN = 4, LEFT = 8, RIGHT = 16 };

    struct ItemData {
        static void Describe(Fields<ItemData>& a_fields);

        ITEM_TYPE m_itemType = ITEM_TYPE::NONE;
        std::string m_spriteName;
        bool m_isEnablePickup = false;
        std::string m_SE;
    };

    /// In the order of the wall pieces.
    static constexpr std::array kSides{WALL_DIRECT::UP, WALL_DIRECT::DOWN, WALL_DIRECT::LEFT, WALL_DIRECT::RIGHT};

    static void Describe(Fields<KVO_Maze_Trout>& a_fields);
    /// The way to the room beyond that side.
    static Vec2i StepOf(WALL_DIRECT a_side);

    void SetBoard(KVO_Maze_BoardBase* a_board) { m_board = a_board; }
    void SetMapChip(int a_x, int a_y, MAPCHIP_TYPE a_type);
    int MapChipX() const { return m_mapChipX; }
    int MapChipY() const { return m_mapChipY; }
    Vec2i Room() const { return {m_mapChipX, m_mapChipY}; }

    /// Shows those walls and their posts; it never hides any.
    void SetWallDirect(int a_flags);
    void BrokenWall(KVO_Maze_Wall& a_wall);

    void SetItem(ITEM_TYPE a_type);
    ITEM_TYPE GetItem() const { return m_itemData.m_itemType; }
    /// Sounds the item and returns it. Doors and traps stay where they are.
    ITEM_TYPE PickupItem();
    /// Fires the arrow from ahead of the character, back across this room.
    void Shoot(const KVO_Maze_CharaBase& a_chara);

    void SetDragOverCallback(std::function<void(int)> a_function, int a_id);

    void OnStart() override;
    void OnDragOver() override;

private:
    Ref<Sprite> m_uiMapChipSprite;
    Ref<Sprite> m_uiItemSprite;
    Ref<Animator> m_itemAnimator;
    std::vector<std::string> m_mapChipSpriteNameList;
    std::array<Ref<KVO_Maze_Wall>, 4> m_wallList;
    /// The posts: top left, top right, bottom left, bottom right.
    std::array<Ref<Node>, 4> m_siteList;
    Ref<KVO_Maze_EnemyProjectile> m_projectile;
    std::vector<ItemData> m_itemDataList;

    KVO_Maze_BoardBase* m_board = nullptr;
    MAPCHIP_TYPE m_mapChipType = MAPCHIP_TYPE::NONE;
    ItemData m_itemData;
    int m_wallDirect = 0;
    int m_mapChipX = 0;
    int m_mapChipY = 0;
    std::function<void(int)> m_onDragOverFunction;
    int m_id = 0;
};
