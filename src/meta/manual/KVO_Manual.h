#pragma once

#include <string>
#include <vector>

#include "meta/MetaScene.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

class KVO_UIComboBoxWindow;
class KVO_UIText;

/// The help screen: a list of topics, and the title, explanation and picture of the one in its middle.
class KVO_Manual : public MetaScene {
public:
    enum class CategoryType { All, Other, Memory, Shilhouette, Costume, HairStyle, Grass };

    static constexpr int kTopicCount = 21;

    static void Describe(Fields<KVO_Manual>& a_fields);

    Task OnPreSetup() override;
    void OnUpdate() override;
    Task CoEnd() override;

private:
    void _Update();

    Ref<KVO_UIComboBoxWindow> m_comboBox;
    Ref<ScrollView> m_scrollView;
    Ref<Label> m_itemName;
    Ref<KVO_UIText> m_text;
    Ref<Node> m_itemPanel;
    Ref<Sprite> m_itemSprite;
    std::vector<std::string> m_atlasList;  // sheets of sixteen pictures
    bool m_isSave = false;
    int m_shownTopic = -1;
};
