#pragma once

#include "framework/Prelude.h"
#include "framework/scene/KVO_Scene.h"

/// The menu of the table games. Its buttons carry scene commands, so all it has to do is bring the header in.
class GameRoom : public KVO_Scene {
public:
    static void Describe(Fields<GameRoom>& a_fields) { a_fields.Inherit<KVO_Scene>(); }

    Task OnPreSetup() override;
};
