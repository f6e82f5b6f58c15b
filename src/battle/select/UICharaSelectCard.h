#pragma once

#include "engine/graphics/SpriteArt.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
class Button;
class Label;
class Sprite;
}  // namespace engine

/// An entry card: it says whether the player, the computer or nobody plays a character.
class UICharaSelectCard : public Component {
public:
    enum class ControllerType { Player, Com, NoEntry };

    static void Describe(Fields<UICharaSelectCard>& a_fields);

    engine::Animator* Animator() const;
    int CharaId() const { return m_charaId; }
    void SetCharaId(int a_charaId);
    ControllerType CurrentControllerType() const { return m_controllerType; }

    void Reflesh();
    /// Steps to the next type. Only a card that began as the player's can return to that.
    void OnButtonController();
    void OnButtonChange();

    void OnStart() override;

private:
    /// For the computer or nobody, then for the player.
    using Looks = std::array<SpriteArt, 2>;

    void ShowCharacter(bool a_isTakingPart);

    Ref<engine::Animator> m_animator;
    Ref<Label> m_charaNameText;
    Ref<Sprite> m_charaImage;
    Ref<Sprite> m_charaBaseImage;
    Ref<Label> m_controllerTypeText;
    Ref<Button> m_controllerButton;
    Ref<Sprite> m_controllerImage;
    Ref<Sprite> m_controllerBaseImage;
    Ref<Button> m_changeButton;
    Ref<Sprite> m_changeImage;
    Ref<Sprite> m_changeBaseImage;
    Ref<Sprite> m_baseImage;
    std::vector<SpriteArt> m_charaSpriteArray;
    Looks m_baseImageSpriteArray;
    Looks m_controllerButtonSpriteArray;
    Looks m_changeButtonSpriteArray;
    /// Taking part, then not.
    std::array<Color, 2> m_spriteColorArray;
    std::vector<Ref<UICharaSelectCard>> m_charaSelectCardArray;
    ControllerType m_defaultControllerType = ControllerType::Player;
    int m_charaId = 0;
    ControllerType m_controllerType = ControllerType::Player;
};
