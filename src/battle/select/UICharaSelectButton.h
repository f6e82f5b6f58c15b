#pragma once

#include "engine/graphics/SpriteArt.h"
#include "framework/Prelude.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace LQM::UI {

/// One character's portrait in the grid of the character pop-up.
class UICharaSelectButton : public Component {
public:
    using OnButtonDelegate = std::function<void(int a_charaId)>;

    static void Describe(Fields<UICharaSelectButton>& a_fields);

    void Setup(int a_charaId, bool a_enabled);
    void SetOnButtonFunction(OnButtonDelegate a_function) { m_onButtonFunc = std::move(a_function); }
    /// Highlights it as the chosen one.
    void SetBlink(bool a_isChosen);
    int CharaId() const { return m_charaId; }
    void OnButton();

private:
    std::vector<SpriteArt> m_charaSpriteArray;
    Ref<Button> m_uiButton;
    Ref<Sprite> m_baseImage;
    Ref<Sprite> m_charaImage;
    Ref<Sprite> m_charaBaseImage;
    Ref<Sprite> m_disableFilterImage;
    /// Highlighted, then normal.
    std::array<Color, 2> m_imageColorArray;
    OnButtonDelegate m_onButtonFunc;
    int m_charaId = 0;
};

}  // namespace LQM::UI
