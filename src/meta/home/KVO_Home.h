#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerListener.h"
#include "framework/Prelude.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/scene/KVO_Scene.h"
#include "meta/heroine/KVO_CharaPose.h"
#include "ui/windows/KVO_UIComboBoxWindow.h"

class KVO_Chara;
class RZT_PlayerChara;

/// The home screen: the chosen runner poses and muses, above the buttons that start a run.
class KVO_Home : public KVO_Scene, public PointerListener {
public:
    using AutoSelectType = KVO_UIComboBoxWindow::AutoSelectType;

    /// What one runner says and does here. The text of a pose is the prefix followed by the pose's index.
    struct CharaMessageNode {
        static void Describe(Fields<CharaMessageNode>& a_fields);

        std::string m_textKeyPrefix;
        Asset<KVO_CharaPose> m_charaPose;
        Asset<KVO_CharaPose> m_charaPoseRecord;
    };

    static void Describe(Fields<KVO_Home>& a_fields);

    /// Goes home and clears the back log.
    static void GotoScene(bool a_isFromResult);
    static void Init() { s_tempScrollViewValue = 0.0f; }
    /// Has the home screen open its character chooser in its next frame.
    static void CallCharaChange() { s_isCharaChange = true; }

    Task OnPreSetup() override;
    Task OnPostSetup() override;
    Task CoEnd() override;
    void OnUpdate() override;
    /// A tap on the scenery brings the next pose.
    void OnClick() override { m_serifWaitTime = 0; }

private:
    /// A stage row's `m_hard`.
    enum class Course { Normal, Hard, Tutorial };

    void BindButtons();
    void RaiseFooter();
    void FillRecords();
    void ResumeStageSelect();
    static bool IsPopupOpen();
    Task OnButtonShare();
    Task OnButtonRecord();

    // The run buttons.
    Task OnButtonTutorial() { return OnRunButton(Course::Tutorial); }
    Task OnButtonNormal() { return OnRunButton(Course::Normal); }
    Task OnButtonHard() { return OnRunButton(Course::Hard); }
    Task OnRunButton(Course a_course);
    void LightRunButton(std::string_view a_gameType);
    void ToggleButtonOff() { LightRunButton({}); }

    // The character chooser.
    Task OnButtonCharaChange(AutoSelectType a_autoSelectType);
    Task CoOfferAdvert(int a_charaId);
    void SuccessShowRewardAd();
    void SuccessFailureLoadRewardAd() { StartTask(OnButtonCharaChange(AutoSelectType::Selected)); }

    // The character on the stage.
    Task CoLoadChara(int a_charaId);
    void ChooseCharaMessages(int a_charaId);
    Task CoUpdatePose();
    void PlayPose(int a_index);
    void OpenMonologue(int a_index);
    void RetellMonologue();
    static void SetLayerHierarchy(Node* a_node, std::string_view a_layerName);

    static inline RunStatic<float> s_tempScrollViewValue;
    static inline RunStatic<bool> s_isFromResult;
    static inline RunStatic<bool> s_isCharaChange;

    Ref<Node> m_footer;
    Ref<KVO_UIButton> m_uiButtonTutorial;
    Ref<KVO_UIButton> m_uiButtonNormal;
    Ref<KVO_UIButton> m_uiButtonHard;
    Ref<Node> m_uiButtonTutorialToggleOn;
    Ref<Node> m_uiButtonTutorialToggleOff;
    Ref<Node> m_uiButtonNormalToggleOn;
    Ref<Node> m_uiButtonNormalToggleOff;
    Ref<Node> m_uiButtonHardToggleOn;
    Ref<Node> m_uiButtonHardToggleOff;
    Ref<KVO_UIButton> m_uiButtonShare;
    Ref<KVO_UIButton> m_uiButtonRecord;
    Ref<KVO_UIButton> m_uiButtonCharaChange;
    Ref<Animator> m_uiRecordAnimator;
    Ref<Node> m_uiButtonRecordAlpha;
    Ref<Label> m_uiPlayTimeLabel;
    Ref<Label> m_uiClearCountLabel;
    Ref<Label> m_uiMoveLengthLabel;
    Ref<Label> m_uiStarCountLabel;
    Ref<Label> m_uiRainbowCountLabel;
    Ref<Label> m_uiSuccessAttackLabel;
    bool m_isEnableRecord = false;

    std::vector<CharaMessageNode> m_charaMessageTable;
    float m_poseTimeMin = 6;
    float m_poseTimeMax = 9;
    Ref<KVO_Chara> m_chara;
    Ref<Node> m_charaTargetPoint;
    TaskHandle m_poseRoutine;
    float m_serifWaitTime = 0;
    Ref<RZT_PlayerChara> m_dashChara;
    std::string m_charaMessagePrefix;
    /// The pose whose monologue was opened last, the text it was opened with, and in which language.
    int m_monologueIndex = -1;
    std::string m_monologue;
    KVO_Localize::Language m_monologueLanguage = KVO_Localize::Language::NONE;
    Asset<KVO_CharaPose> m_charaPose;
    Asset<KVO_CharaPose> m_charaPoseRecord;
};
