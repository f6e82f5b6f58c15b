#pragma once

#include <array>
#include <deque>

#include "ui/controls/KVO_UIObject.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

struct KVO_List_MissionParam;

/// Announces that a daily mission has started, advanced or been cleared, one slot at a time.
class KVO_UIMissionProgress : public KVO_UIObject {
public:
    static void Describe(engine::Fields<KVO_UIMissionProgress>& a_fields);

    /// Queues the slot's notice; a slot that is waiting already moves to the end.
    void SetIndex(int a_index);
    engine::Task CoPlay(int a_index);
    void CheckStart(int a_index) { m_lastIsEnableList.at(a_index) = false; }
    void CheckStart() { m_lastIsEnableList.fill(false); }

    void OnEnable() override;

private:
    engine::Task CoMain();
    void Announce(int a_index, const KVO_List_MissionParam& a_mission);

    engine::Ref<engine::Label> m_titleLabel;
    engine::Ref<engine::Label> m_indexLabel;
    engine::Ref<engine::Label> m_subTitleLabel;
    engine::Ref<engine::Label> m_achieveCountLabel;
    engine::Ref<engine::Sprite> m_checkMark;
    std::deque<int> m_stackList;
    std::array<bool, 3> m_lastIsEnableList{};
};
