/*
 * Extends the combo box list with the tab it was opened for, a progress label and a title
 * background that can be tinted. CoOpen stores the tab, which stays readable through GetTabType
 * until the next open that names one.
 */
#pragma once

#include <string>

#include "framework/Prelude.h"
#include "ui/windows/KVO_UIComboBoxWindow.h"

namespace engine {
class Sprite;
}

/// The list in which a stage is chosen. The start flow fills it, opens it and reads it.
class KVO_UIStageSelectWindow : public KVO_UIComboBoxWindow {
public:
    enum class TabType { Stage, FreeBattle };

    static void Describe(Fields<KVO_UIStageSelectWindow>& a_fields);

    using KVO_UIComboBoxWindow::CoOpen;
    // Opening through the inherited two-argument overload leaves the stored tab unchanged.
    Task CoOpen(int a_itemCount, AutoSelectType a_autoSelectType, TabType a_tab);

    TabType GetTabType() const { return m_tabType; }
    bool IsHonkiSwitch() const { return m_isHonkiSwitch; }
    void SetClearNum(int a_clearNum, int a_totalNum);
    void SetGameType(const std::string& a_difficultyKey) { m_difficultyKey = a_difficultyKey; }
    void SetBackTitleWindowColor(Color a_color);
    Color GetBackTitleWindowColor() const;

private:
    Ref<Label> m_clearNumLabel;
    Ref<Sprite> m_backTitleWindow;
    std::string m_difficultyKey;
    TabType m_tabType = TabType::Stage;
    bool m_isHonkiSwitch = false;
};
