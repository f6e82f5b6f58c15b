#pragma once

#include "tablegames/cards/PairTableGame.h"

namespace engine {
class Camera;
}

/// The card fortune: the player turns one card over, and the heroine tells what it means.
class KVO_Divination : public PairTableGame {
public:
    static void Describe(Fields<KVO_Divination>& a_fields);

    Task OnPostSetup() override;

private:
    Task CoMain();
    Task OnButtonCard(int a_index) override;
    Task CoTellFortune(int a_cardId);

    Ref<Camera> m_camera2D;
    Ref<Node> m_resultBase;
    Ref<Sprite> m_resultCard;
};
