#pragma once

#include <optional>

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

class KVO_List_UserDataInt;

/// Shows the face of the chosen runner.
class RZT_UICharaChangeIcon : public Component {
public:
    static void Describe(Fields<RZT_UICharaChangeIcon>& a_fields);

    void OnUpdate() override;

private:
    Ref<Sprite> m_iconBase;

    KVO_List_UserDataInt* m_userData = nullptr;
    std::optional<int> m_shownIndex;
};
