/*
 * Holds the state of a paged pop-up: the id of the chosen character, the index of the current
 * page, and references to the labels, sprites and arts items that display them. A press on a
 * character button goes through OnButton to SetCharaId, and the two arrows go through TurnPage.
 * The id and the page are separate fields, and only the id can be read from outside.
 */
#pragma once

#include "battle/ui/UIPopup.h"
#include "engine/graphics/SpriteArt.h"

// Declaring the name is enough, because the pop-up holds these items only through Ref. Code that
// calls into one has to include its header.
class UICharaSelectArtsItem;

namespace engine {
class Sprite;
}
namespace LQM::UI {
class GradationController;
class UICharaSelectButton;
}  // namespace LQM::UI

/// The pop-up in which a character is chosen, with pages for its story, its status and its arts.
class UICharaSelectPopup : public UIPopup {
public:
    static void Describe(Fields<UICharaSelectPopup>& a_fields);

    /// -1 until one is chosen.
    int CharaId() const { return m_charaId; }
    void SetCharaId(int a_charaId);
    // Forwards to the setter, so a press and a choice made by code take the same path.
    void OnButton(int a_charaId) { SetCharaId(a_charaId); }
    // Both arrows share TurnPage, and the sign of the step carries the direction.
    void OnRightButton() { TurnPage(1); }
    void OnLeftButton() { TurnPage(-1); }
    void OnArtsButton(int a_equipType);

    /// Makes the character buttons, once.
    void Setup();
    void Reflesh();
    void RefleshPage();

    void OnStart() override;

protected:
    void BeginOpen() override;

private:
    static void DescribeStatus(Fields<UICharaSelectPopup>& a_fields);

    void TurnPage(int a_step);
    void ShowProfile();
    void ShowStatus();
    void ShowArts();

    Ref<Label> m_charaNameText;
    Ref<Label> m_romenNameText;
    Ref<LQM::UI::GradationController> m_romenNameGradation;
    Ref<Sprite> m_charaImage;
    Ref<Sprite> m_charaBaseImage;
    Ref<Sprite> m_charaNameImage;
    Ref<Label> m_informationText;
    std::vector<SpriteArt> m_charaSpriteArray;
    std::vector<SpriteArt> m_nameSpriteArray;
    Template m_uiCharaButtonPrefab;
    Ref<Node> m_grid;
    Ref<Label> m_pageText;
    std::vector<Ref<Node>> m_pageList;

    Ref<Label> m_statusLifeLabel;
    Ref<Label> m_statusPowerLabel;
    Ref<Label> m_statusSpeedLabel;
    Ref<Label> m_statusJumpLabel;
    Ref<Label> m_statusTechniqueLabel;
    Ref<Label> m_artsAerialUpLabel;
    Ref<Label> m_artsAerialDownLabel;
    Ref<Label> m_artsGroundUpLabel;
    Ref<Label> m_artsGroundMiddleLabel;
    Ref<Label> m_artsGroundDownLabel;
    Ref<Label> m_artsSpecialLabel;
    Ref<Label> m_hasSkillLabel;
    Ref<UICharaSelectArtsItem> m_artsAerialUp;
    Ref<UICharaSelectArtsItem> m_artsAerialDown;
    Ref<UICharaSelectArtsItem> m_artsGroundlUp;
    Ref<UICharaSelectArtsItem> m_artsGroundMiddle;
    Ref<UICharaSelectArtsItem> m_artsGroundDown;
    Ref<UICharaSelectArtsItem> m_artsSpecial;
    Ref<ScrollView> m_charaSelectScrollRect;

    std::vector<Ref<LQM::UI::UICharaSelectButton>> m_uiButtonList;
    // Signed for the sake of the -1. Test for it before using the value as an id.
    int m_charaId = -1;
    bool m_isSetup = false;
    bool m_isWeapon = false;
    int m_pageIndex = 0;
};
