/*
 * Keeps one room's pictures in step with its state. The board, floor, walls and item are set from
 * outside; SetItem copies the matching list entry into m_itemData, which GetItem and PickupItem
 * then read. Breaking a wall also opens the square beside it on the board, so SetBoard has to come
 * before BrokenWall. Drag events are passed on with the id that was registered along with the
 * callback.
 */
#include "tablegames/maze/KVO_Maze_Trout.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "tablegames/maze/KVO_Maze_BoardBase.h"
#include "tablegames/maze/KVO_Maze_CharaBase.h"
#include "tablegames/maze/KVO_Maze_EnemyProjectile.h"
#include "tablegames/maze/KVO_Maze_Wall.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kArrowSpeed = 0.8f;

}  // namespace

void KVO_Maze_Trout::ItemData::Describe(Fields<ItemData>& a_fields) {
    a_fields.Add("m_itemType", &ItemData::m_itemType);
    a_fields.Add("m_spriteName", &ItemData::m_spriteName);
    a_fields.Add("m_isEnablePickup", &ItemData::m_isEnablePickup);
    a_fields.Add("m_SE", &ItemData::m_SE).Names("cue");
}

void KVO_Maze_Trout::Describe(Fields<KVO_Maze_Trout>& a_fields) {
    a_fields.Add("m_uiMapChipSprite", &KVO_Maze_Trout::m_uiMapChipSprite).Required();
    a_fields.Add("m_uiItemSprite", &KVO_Maze_Trout::m_uiItemSprite).Required();
    a_fields.Add("m_itemAnimator", &KVO_Maze_Trout::m_itemAnimator).Required();
    a_fields.Add("m_mapChipSpriteNameList", &KVO_Maze_Trout::m_mapChipSpriteNameList);
    a_fields.Add("m_wallList", &KVO_Maze_Trout::m_wallList);
    a_fields.Add("m_siteList", &KVO_Maze_Trout::m_siteList);
    a_fields.Add("m_projectile", &KVO_Maze_Trout::m_projectile).Required();
    a_fields.Add("m_itemDataList", &KVO_Maze_Trout::m_itemDataList);
}

// Takes a single flag; y grows downwards, so UP gives (0, -1). A combination of flags matches no
// case and falls through to (0, 0).
Vec2i KVO_Maze_Trout::StepOf(WALL_DIRECT a_side) {
    switch (a_side) {
        case WALL_DIRECT::UP: return {0, -1};
        case WALL_DIRECT::DOWN: return {0, 1};
        case WALL_DIRECT::LEFT: return {-1, 0};
        case WALL_DIRECT::RIGHT: return {1, 0};
    }
    return {0, 0};
}

void KVO_Maze_Trout::OnStart() {
    m_projectile->StowUnder(GetNode()->Parent());
}

void KVO_Maze_Trout::SetMapChip(int a_x, int a_y, MAPCHIP_TYPE a_type) {
    m_uiMapChipSprite->SetArt(m_mapChipSpriteNameList.at(static_cast<int>(a_type)));
    m_mapChipType = a_type;
    m_mapChipX = a_x;
    m_mapChipY = a_y;
}

void KVO_Maze_Trout::SetWallDirect(int a_flags) {
    const auto has = [a_flags](WALL_DIRECT a_side) { return (a_flags & static_cast<int>(a_side)) != 0; };
    for (std::size_t index = 0; index < kSides.size(); ++index) {
        // Flags of 10 hold UP (2) and LEFT (8), which turns on pieces 0 and 2. This needs
        // m_wallList to follow the order of kSides.
        if (has(kSides[index])) m_wallList[index]->GetNode()->SetActive(true);
        const WALL_DIRECT sideOfPost = index % 2 == 0 ? WALL_DIRECT::LEFT : WALL_DIRECT::RIGHT;
        if (has(WALL_DIRECT::UP) || has(sideOfPost)) m_siteList[index]->SetActive(true);
    }
    m_wallDirect = a_flags;
}

void KVO_Maze_Trout::BrokenWall(KVO_Maze_Wall& a_wall) {
    const Vec2i square = KVO_Maze_BoardBase::SquareBeside(Room(), StepOf(a_wall.Direct()));
    // If the square beside the wall lies outside the board, nothing changes and the wall stays
    // visible.
    if (!m_board->Contains(square)) return;
    m_board->GetBoard(square.x, square.y).m_isPass = true;
    a_wall.GetNode()->SetActive(false);
}

void KVO_Maze_Trout::SetItem(ITEM_TYPE a_type) {
    // NONE needs an entry of its own too, because PickupItem calls SetItem(NONE) to empty the
    // room; a missing entry throws before anything changes.
    const auto entry = std::ranges::find(m_itemDataList, a_type, &ItemData::m_itemType);
    if (entry == m_itemDataList.end()) throw DataError(Origin(), "the maze places an item that its cell does not list");
    m_itemData = *entry;
    m_uiItemSprite->SetArt(m_itemData.m_spriteName);
    m_uiItemSprite->GetNode()->SetActive(a_type != ITEM_TYPE::NONE);
    if (a_type != ITEM_TYPE::NONE) m_itemAnimator->SetTrigger(m_itemData.m_isEnablePickup ? "Float" : "Pop");
}

KVO_Maze_Trout::ITEM_TYPE KVO_Maze_Trout::PickupItem() {
    const ITEM_TYPE type = GetItem();
    if (type == ITEM_TYPE::NONE) return type;
    // The cue has to play before SetItem replaces m_itemData, and the type was saved above for the
    // same reason.
    ui::PlayCue(m_itemData.m_SE);
    if (m_itemData.m_isEnablePickup) SetItem(ITEM_TYPE::NONE);
    return type;
}

void KVO_Maze_Trout::Shoot(const KVO_Maze_CharaBase& a_chara) {
    using Chara = KVO_Maze_CharaBase;
    const Vec3 start = GetNode()->WorldPosition() + Chara::HeadingOf(a_chara.Facing());
    // The room has a single projectile, so a new shot sets up the same one again.
    m_projectile->Setup("UI_MZ_PROJ_ARROW_", KVO_Define_MazeProjType::THROUGH, kArrowSpeed);
    m_projectile->Shoot(start, Chara::GetDirectAngle(Chara::Turned(a_chara.Facing(), Chara::kBack)));
}

void KVO_Maze_Trout::SetDragOverCallback(std::function<void(int)> a_function, int a_id) {
    m_onDragOverFunction = std::move(a_function);
    m_id = a_id;
}

void KVO_Maze_Trout::OnDragOver() {
    // Calling an empty std::function would throw, so a room without a callback ignores the event.
    if (m_onDragOverFunction) m_onDragOverFunction(m_id);
}
