#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "framework/commands/KVO_Define_FlagCondition.h"
#include "framework/scene/Scene.h"
#include "ui/windows/KVO_UIComboBoxWindow.h"

namespace engine {
template <class T>
class OffFrame;
}  // namespace engine

class KVO_List_UserDataFlag;
struct KVO_List_FlagConditionParam;
struct KVO_List_StageParam;

/// Runs the text commands that buttons carry, and the flows that start and end every play.
class KVO_GlobalCommand : public engine::Component {
public:
    /// A command's words; the first is its name.
    using Tokens = std::vector<std::string>;
    using Function = void (KVO_GlobalCommand::*)(const Tokens&);
    using AutoSelectType = KVO_UIComboBoxWindow::AutoSelectType;

    /// The raw value of a stage's clear flag.
    enum class ClearState { NotClear, ForceClear, NormalClear };

    /// What the start flow is asked to offer.
    struct StartGameArgument {
        std::string m_name;
        Scene m_scene;
        int m_itemCount;
        AutoSelectType m_autoSelectedType;
        engine::Color m_windowColor;
    };

    static constexpr const char* SHARE_FILE_NAME = "TempImage.png";
    static constexpr const char* SHARE_DIRECTORY_NAME = "ShareImage";

    static void Describe(engine::Fields<KVO_GlobalCommand>& a_fields);

    // The dispatcher.

    /// False when the text is no command. A command with a missing or unreadable argument does nothing.
    bool Exec(std::string_view a_command);
    /// Splits at every blank, comma and tab, and keeps empty tokens.
    static Tokens Split(std::string_view a_command);
    static bool IsCommand(std::string_view a_name);
    static std::vector<std::string_view> CommandNames();
    /// Only "Language" has a value; any other name gives 0.
    int GetGlobalParamInt(std::string_view a_paramName) const;

    // Flag conditions.

    /// Applies the table of conditions once, without saving, and returns the rows that changed something.
    std::vector<const KVO_List_FlagConditionParam*> CheckFlagCondition();
    bool IsFlagCondition(const std::string& a_value1, const std::string& a_value2,
                         KVO_Define_FlagCondition a_inquality) const;
    void ReleaseFlagCondition();
    std::string GetUnlockMessge(const KVO_List_UserDataFlag* /*a_flag*/) const { return {}; }

    // Going home, for screens that cannot see the home.

    /// As from anywhere but a result.
    static void GoHome();
    /// The home's list starts at its top again.
    static void ResetHome();

    // Starting a run.

    void StartVelkor();
    void StartVelkorHard();
    void StartVelkorTutorial();
    void StartGameFirst(const std::string& a_gameTypeName, engine::Color a_windowColor);
    void StartGame(const std::string& a_gameTypeName, engine::Color a_windowColor);
    /// Offers the stages of the current stage's game type again.
    void ContinueGame();
    engine::Task CoStartGame(StartGameArgument a_arg);
    /// Plays the next stage, or the same one again.
    engine::Task CoStartStage(bool a_isNextStage);
    engine::Task CoOpenPopupUnlock(std::string a_messageKey, bool a_isEnableUnlock);
    KVO_List_UserDataFlag* GetClearFlag(const KVO_List_StageParam* a_stageParam) const;

    // The running character.

    bool IsCurrentCharaTimeLimit() const;
    bool IsCharaChangeValidPreriod() const;
    std::string GetCurrentCharaValidTimeStr(int a_charaIndex) const;
    engine::Task CoCharaChange(AutoSelectType a_autoSelectType = AutoSelectType::CheckMark);

    // Ending a play. The success and failure tasks never finish: the player leaves through the header.

    /// Does nothing once a run has ended.
    void SuccessGame();
    engine::Task CoSuccessGame(bool a_isWatchAd);
    void FailureGame();
    engine::Task CoFailureGame();
    engine::Task CoGiveupGame();
    engine::Task CoGameMenu();
    /// An empty message shows the last one again.
    engine::Task CoWinningCondition(std::string a_message);
    engine::Task CoWinningConditionRepeat(std::string /*a_message*/) { return CoWinningCondition(m_winningCondition); }
    void CheatClearGame();
    engine::Task CoCheatClear();
    void SetSuccessPose() { m_isSuccessPose = true; }
    bool IsSuccessGame() const { return m_isSuccessGame; }
    bool IsSuccessPose() const { return m_isSuccessPose; }
    /// For the scene manager, between two scenes: ends what the flows were doing for the scene that has gone.
    void EndSceneFlows();

    // System pop-ups.

    void SetRuleGamePrefix(std::string a_prefix) { m_gameRulePrefix = std::move(a_prefix); }
    engine::Task CoRuleGame(std::string a_argv);
    engine::Task CoReleaseNote();
    engine::Task CoOpenOther();
    engine::Task CoOpenLanguage();
    engine::Task CoChangeLanguage(int a_index);
    void RefleshLanguagePopup();
    engine::Task CoReview();
    engine::Task CoExecPatch_1_1_1();
    engine::Task CoOpenDailyMission();
    engine::Task OnDailyMissionChange(int a_index);

    // The device.

    /// Shares the last picture taken, once it is written.
    void Share();
    /// Takes the picture at the end of this frame. It is encoded and written meanwhile, off the frame: the task ends
    /// with the capture.
    engine::Task CoShareImageCapture();
    /// Until the last picture taken is written.
    engine::Task CoWaitShareImage();
    /// False when storage is short or the write fails.
    bool WriteShareTexture(std::span<const std::uint8_t> a_pngBytes);
    engine::Task CoScreenShot();
    void SetResolutionRate(float a_rate);
    void SetFrameRateIndex(int a_index);

private:
    /// What went wrong in the writing, to be logged on the game's thread; empty when nothing did.
    using ShareWriting = engine::OffFrame<std::string>;

    /// Waits for the picture being encoded and written, if there is one.
    void FinishShareImage();
    engine::Task CoFinishShareImage();

    struct Command {
        Function m_function;
        std::size_t m_leastTokens;
    };
    static const std::map<std::string_view, Command> s_commandDict;

    /// Starts a task that ends when the current scene is left.
    void StartSceneTask(engine::Task a_task);
    void ClearSuccess();
    engine::Task CoLaunch(Scene a_scene, const KVO_List_StageParam* a_stage);
    bool IsCurrentCharaExpired() const { return IsCurrentCharaTimeLimit() && !IsCharaChangeValidPreriod(); }
    /// Asks whether to renew the expired character by an advert, and shows it; `m_isCharaRenewed` says whether the
    /// start may go on. On a no, `a_offerChooser` offers the other characters.
    engine::Task CoRenewChara(std::function<void()> a_offerChooser);
    void _FailureLoadRewardAdStage() { m_isFailureAd = true; }
    engine::Task CoAskDailyMissionChange(int a_index);

    // One handler for each command. Exec has checked that it has enough tokens.
    void ExecNextScene(const Tokens& a_tokens);
    void ExecGotoScene(const Tokens& a_tokens);
    void ExecBackScene(const Tokens& a_tokens);
    void ExecLanguage(const Tokens& a_tokens);
    void ExecGameStart(const Tokens& a_tokens);
    void ExecGameClear(const Tokens& a_tokens);
    void ExecGameOver(const Tokens& a_tokens);
    void ExecGameGiveup(const Tokens& a_tokens);
    void ExecGameCheatClear(const Tokens& a_tokens);
    void ExecGameRule(const Tokens& a_tokens);
    void ExecWinningCondition(const Tokens& a_tokens);
    void ExecGameMenu(const Tokens& a_tokens);
    void ExecReleaseNote(const Tokens& a_tokens);
    void ExecSetParamInt(const Tokens& a_tokens);
    void ExecMaxParamInt(const Tokens& a_tokens);
    void ExecSetParamFloat(const Tokens& a_tokens);
    void ExecMaxParamFloat(const Tokens& a_tokens);
    void ExecSetParamString(const Tokens& a_tokens);
    void ExecSetParamFlag(const Tokens& a_tokens);
    void ExecSetParamDate(const Tokens& a_tokens);
    void ExecSetParamInventory(const Tokens& a_tokens);
    void ExecMaxParamInventory(const Tokens& a_tokens);
    void ExecCheckFlagCondition(const Tokens& a_tokens);
    void ExecMaxStamina(const Tokens& a_tokens);
    void ExecSubStamina(const Tokens& a_tokens);
    void ExecAddGameMoney(const Tokens& a_tokens);
    void ExecAddExp(const Tokens& a_tokens);
    void ExecScenario(const Tokens& a_tokens);
    void ExecSlomo(const Tokens& a_tokens);
    void ExecReleaseFlagCondition(const Tokens& a_tokens);
    void ExecFullInventory(const Tokens& a_tokens);
    void ExecReloadScene(const Tokens& a_tokens);
    void ExecSkipScenario(const Tokens& a_tokens);
    void ExecSilhouette(const Tokens& a_tokens);
    void ExecSilhouetteColor(const Tokens& a_tokens);
    void ExecAutoSave(const Tokens& a_tokens);
    void ExecSave(const Tokens& a_tokens);
    void ExecOpenOther(const Tokens& a_tokens);
    void ExecOpenRankChanger(const Tokens& a_tokens);
    void ExecOpenLanguage(const Tokens& a_tokens);
    void ExecOpenDailyMission(const Tokens& a_tokens);
    void ExecCompleteDailyMission(const Tokens& a_tokens);
    void ExecNextStage(const Tokens& a_tokens);
    void ExecRestartStage(const Tokens& a_tokens);
    void ExecShare(const Tokens& a_tokens);
    void ExecResolution(const Tokens& a_tokens);
    void ExecFrameRate(const Tokens& a_tokens);
    void ExecOpenURL(const Tokens& a_tokens);
    void ExecScreenShot(const Tokens& a_tokens);
    void ExecReview(const Tokens& a_tokens);
    void ExecCharaChange(const Tokens& a_tokens);
    void ExecPatch_1_1_1(const Tokens& a_tokens);

    bool m_isWatchAd = false;
    std::string m_winningCondition;
    std::string m_gameRulePrefix;
    bool m_isSuccessGame = false;
    bool m_isSuccessPose = false;
    engine::TaskHandle m_gameStartCoroutine;
    /// Runs here rather than in the scene, which stands still behind the question.
    engine::TaskHandle m_giveupCoroutine;
    /// The start flow has asked for the next scene, into which the input block is to stay up.
    bool m_isLaunching = false;
    bool m_isFailureAd = false;
    bool m_isCharaRenewed = false;
    int m_languagePopupIndex = 0;
    /// The share picture between its capture and the end of its write.
    std::shared_ptr<ShareWriting> m_shareEncoding;
};
