/*
 * Declares a list button that holds the row of one arts and has two separate marks: a check mark
 * for the equipped one and a base colour for the selected one.
 */
#pragma once

#include "battle/ui/UIButton.h"

struct LMQ_List_ArtsParam;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace LQM::UI {

/// One arts in the list of the arts-change pop-up.
class UIArtsSelectItem : public UIButton {
public:
    static void Describe(Fields<UIArtsSelectItem>& a_fields);

    void Setup(const LMQ_List_ArtsParam& a_arts);
    // Null until Setup has run.
    const LMQ_List_ArtsParam* ArtsParam() const { return m_artsParam; }
    void SetEnableEquipment(bool a_isEquipped) { m_checkMark->SetActive(a_isEquipped); }
    void SetEnableSelected(bool a_isSelected);
    bool IsUnlock() const { return true; }
    void OnClick();

    // Replaces the inherited start step, which therefore does not run for these items.
    void OnStart() override {}

private:
    Ref<Label> m_uiSubtitleText;
    Ref<Label> m_uiRareRankText;
    Ref<Node> m_checkMark;
    Ref<Sprite> m_baseImage;
    /// Both by slot.
    std::vector<Color> m_baseImageEnableColor;
    std::vector<Color> m_baseImageDisableColor;
    const LMQ_List_ArtsParam* m_artsParam = nullptr;
};

}  // namespace LQM::UI
