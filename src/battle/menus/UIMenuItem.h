#pragma once

#include "battle/tables/BattleDefines.h"
#include "battle/ui/UIButton.h"
#include "engine/graphics/SpriteArt.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace LQM::UI {

class GradationController;

/// What the entries of the battle's menus share: a card that is dressed for a game mode.
class UIMenuItem : public UIButton {
public:
    struct ModeParam {
        static void Describe(Fields<ModeParam>& a_fields);

        SpriteArt m_baseSprite;
        Color m_modeNameColorTop;
        Color m_modeNameColorBottom;
        /// Shown on the cards of this mode only.
        Ref<Node> m_emblem;
    };

    static void Describe(Fields<UIMenuItem>& a_fields);

    void OnStart() override {}

protected:
    void ShowMode(LMQ_List_GameModeDefine a_mode);

    int m_id = 0;
    Ref<Label> m_uiSubtitleText;
    std::vector<Ref<Sprite>> m_charaBaseImage;
    std::vector<Ref<Sprite>> m_charaImage;
    std::vector<SpriteArt> m_faceImageArray;
    std::vector<Ref<Node>> m_lockActiveArray;

private:
    std::vector<ModeParam> m_baseImageArray;
    Ref<engine::Button> m_uiButton;
    Ref<Sprite> m_uiButtonImage;
    Ref<Label> m_uiModeText;
    Ref<GradationController> m_uiModeTextGradation;
};

}  // namespace LQM::UI
