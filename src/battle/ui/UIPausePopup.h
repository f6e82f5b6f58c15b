#pragma once

#include "battle/ui/UIPopup.h"

/// The pause menu: deciding resumes the battle, and cancelling leaves it for its title.
class UIPausePopup : public UIPopup {
public:
    static void Describe(Fields<UIPausePopup>& a_fields);

    /// Steps aside for the back log; the battle stays paused.
    void OnLogButton();
    /// The back log has been closed.
    void OnLogCancelButton();
    void OnOpenSettingPopup();
    void OnOptionButton() {}
    void OnShareButton() {}

    void OnStart() override;

protected:
    void PreOpen() override;
    void PostClose() override;

private:
    Task CoLogButton();
    void SetFilterActive(bool a_isActive);

    Ref<Node> m_filter;
    Ref<Button> m_logButton;
    Ref<Button> m_optionButton;
    Ref<Button> m_sharelButton;
    TaskHandle m_logTask;
};
