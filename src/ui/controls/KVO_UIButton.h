#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "ui/controls/KVO_UIControl.h"
#include "ui/controls/PressedLabel.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

/// The game's button: a click runs a handler task, a text command and a sound.
/// It drives its own scale every frame, so animate a parent or a child of it instead.
class KVO_UIButton : public KVO_UIControl {
public:
    static void Describe(Fields<KVO_UIButton>& a_fields);

    /// Setting one kind of handler clears the other.
    void SetClickCallback(Process a_handler);
    void SetClickCallback(ProcessParam a_handler, int a_param);
    int CallbackParam() const { return m_callbackParam; }
    void SetGlobalCommand(std::string a_command) { m_globalCommand = std::move(a_command); }
    void _OnClick();

    bool buttonEnabled() const;
    /// A disabled button takes no clicks and shows its texts at half their colour.
    void SetButtonEnabled(bool a_isEnabled);

    void SetTextKey(std::string_view a_key);
    /// The main label takes the colour; the extra labels' default colours are multiplied by it.
    void SetTextColor(Color a_color);
    /// Replaces an extra label's default colour, from the next change of colours on.
    void SetTextColor(int a_index, Color a_color) { m_defaultTextColorList.at(a_index) = a_color; }
    void SetDefaultColor();
    Color GetDefaultColor(int a_index) const { return m_defaultTextColorList.at(a_index); }

    void SetLock(bool a_isLock);
    bool IsLock() const { return m_isLock; }
    /// Shows that one check mark, or none for an index outside the list.
    void SetCheck(int a_index);
    bool IsCheck() const { return m_checkIndex >= 0; }
    int checkIndex() const { return m_checkIndex; }

    Button* Widget() const;
    Label* TextLabel() const;
    Label* GetTextLabelIndex(int a_index) const;
    Sprite* GetSpriteIndex(int a_index) const;
    Sprite* GetTextureIndex(int a_index) const;
    KVO_UIButton* GetButtonIndex(int a_index) const;
    int GetTextLabelListCount() const { return static_cast<int>(m_textLabelList.size()); }
    int GetSpriteListCount() const { return static_cast<int>(m_spriteList.size()); }
    int GetTextureListCount() const { return static_cast<int>(m_textureList.size()); }
    int GetButtonListCount() const { return static_cast<int>(m_buttonList.size()); }

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void RunCommand() const;
    void TintExtraLabels(Color a_tint);

    Ref<Button> m_button;
    Ref<Label> m_textLabel;
    std::vector<Ref<Label>> m_textLabelList;
    std::vector<Ref<Sprite>> m_spriteList;
    std::vector<Ref<Sprite>> m_textureList;
    std::vector<Ref<KVO_UIButton>> m_buttonList;
    Vec3 m_pressedLabelOffset{0};
    Vec3 m_pressedScale{1};
    std::vector<Ref<Node>> m_isLockEnableObject;
    std::vector<Ref<Node>> m_isCheckEnableObject;
    std::string m_se = "SE_ENTER";
    std::string m_globalCommand;
    std::string m_globalValueStringReplace;

    Process m_clickCallback;
    ProcessParam m_clickCallbackParam;
    int m_callbackParam = 0;
    PressedLabel m_pressedLabel;
    Vec3 m_initialScale{1};
    bool m_isLock = false;
    int m_checkIndex = -1;
    Color m_defaultTextColor;
    std::vector<Color> m_defaultTextColorList;
};
