#pragma once

#include "framework/Prelude.h"
#include "framework/tables/CharaDefines.h"

namespace engine {
class Animator;
}

/// The icon beside the heroine's head that shows what she feels.
class KVO_Emotion : public Component {
public:
    static void Describe(Fields<KVO_Emotion>& a_fields);

    void SetType(KVO_Define_Emotion a_emotion);

    void OnStart() override { GetNode()->KeepAcrossScenes(); }

private:
    Ref<Animator> m_animator;
};
