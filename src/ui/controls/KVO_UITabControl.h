#pragma once

#include <string>
#include <vector>
#include "framework/Prelude.h"

class KVO_UIToggleButton;

/// Turns a row of toggle buttons into tabs, of which exactly one is current.
class KVO_UITabControl : public Component {
public:
    static void Describe(Fields<KVO_UITabControl>& a_fields);

    int CurrentIndex() const { return m_currentIndex; }
    /// Takes the first other tab that has been switched on as the current one.
    void Reflesh();
    /// Switches the current tab on and the others off.
    void RefleshToggleButton();

    void OnStart() override;
    void OnUpdate() override { Reflesh(); }

private:
    std::vector<Ref<KVO_UIToggleButton>> m_toggleButtonList;
    int m_defaultIndex = 0;
    std::string m_indexGlobalParameter;
    int m_currentIndex = 0;
};
