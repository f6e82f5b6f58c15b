#pragma once

#include "battle/menus/UIMenuItem.h"

struct LMQ_List_StageParam;

namespace LQM::UI {

/// The card of one stage, with the faces of those who meet there.
class UIStageSelectItem : public UIMenuItem {
public:
    static void Describe(Fields<UIStageSelectItem>& a_fields);

    void Setup(int a_id);
    void Setup();
    bool IsUnlock() const;
    /// Starts the stage, or explains its lock.
    void OnClick();

    void OnStart() override { Setup(); }

private:
    void ShowFaces(const std::vector<Ref<Sprite>>& a_slots) const;

    const LMQ_List_StageParam* m_param = nullptr;
};

}  // namespace LQM::UI
