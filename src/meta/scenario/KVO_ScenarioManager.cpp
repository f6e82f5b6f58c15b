/*
 * Plays a scenario as one task that shows its rows in order and waits for each page. For each row
 * the character's pose and face are set first, then the balloon or a pop-up opens, and then a
 * second task babbles alongside it. Stop does not end the main task: it raises m_isSkip, which the
 * loop reads after the current line, and the usual closing steps still run. m_isPlaying and
 * m_isNotClose tell callers how far the scenario has come.
 */
#include "meta/scenario/KVO_ScenarioManager.h"

#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "meta/heroine/KVO_Emotion.h"
#include "meta/scenario/HeroineVoice.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"

namespace {

// Pause between the closing of a pop-up and the next line.
constexpr float kSecondsAfterPopup = 0.33f;
constexpr std::string_view kHeroineName = "TXT_NAME_HEROINE";
/// A line shown whole at once, as in a pop-up, gets a few syllables.
constexpr int kPopupSyllables = 3;
/// However long the typing of a line takes.
constexpr int kMostSyllables = 80;
// Limit in seconds on the wait for the typewriter to start. A page that does not type within it is
// voiced like one shown whole.
constexpr float kLongestSwap = 1;

/// She speaks three languages; players of the others read her in English.
const std::string& TextOf(const KVO_List_Scenario& a_line) {
    switch (KVO_System::Localize()->CurrentLanguage()) {
        case KVO_Localize::Language::NONE:
        case KVO_Localize::Language::JPN: return a_line.text_jpn;
        case KVO_Localize::Language::ZHC: return a_line.text_zhc;
        default: return a_line.text_int;
    }
}

}  // namespace

// The character is fetched anew for each scenario. m_isSkip has to be cleared before the task
// starts, or a flag left by an earlier Stop would end the scenario after its first line.
void KVO_ScenarioManager::Play(int a_scenarioId, int a_groupId) {
    m_chara = KVO_System::CharaManager()->GetChara();
    m_isSkip = false;
    StartTask(CoPlay(a_scenarioId, a_groupId));
}

void KVO_ScenarioManager::PlayGroup(int a_groupType) {
    const std::vector<int> ids = KVO_System::Parameter()->GetScenarioGroup(a_groupType);
    if (!ids.empty()) Play(ids[Random::Range(0, static_cast<int>(ids.size()))], a_groupType);
}

// A second call during the same scenario does nothing. m_isPlaying stays set here, since CoPlay
// clears it once the balloon has closed.
void KVO_ScenarioManager::Stop() {
    if (!m_isPlaying || m_isSkip) return;
    m_speech.Stop();
    KVO_UIBalloon* balloon = KVO_System::UICommon()->Balloon();
    if (balloon->IsPlaying()) balloon->Close();
    m_isSkip = true;
}

Task KVO_ScenarioManager::CoWaitPlay() {
    do {
        co_await NextFrame();
    } while (m_isPlaying);
}

Task KVO_ScenarioManager::CoPlay(int a_scenarioId, int a_groupId) {
    m_isPlaying = true;
    m_isNotClose = true;
    for (const KVO_List_Scenario* line : KVO_System::Parameter()->GetScenarioList(a_scenarioId, a_groupId)) {
        co_await CoSay(line);
        if (m_isSkip) break;
    }
    // Cleared before the closing begins, so a caller waiting on IsNotClose can go on while the
    // balloon still closes. If that caller calls Play, the flag is set again and the last step
    // below leaves m_isPlaying true.
    m_isNotClose = false;
    KVO_System::CharaManager()->Emotion()->SetType(KVO_Define_Emotion::None);
    co_await KVO_System::UICommon()->Balloon()->CoClose();
    co_await NextFrame();
    // A caller that waited only for the last line may have started the next scenario by now.
    m_isPlaying = m_isNotClose;
}

// This is a plain function and not a coroutine: it starts the page, starts the voice beside it and
// hands the page's task to CoPlay to wait for. A negative balloon_type means a pop-up; other
// values are the balloon's window style.
Task KVO_ScenarioManager::CoSay(const KVO_List_Scenario* a_line) {
    Act(*a_line);
    std::string speaker = KVO_System::Localize()->GetTextOrLiteral(a_line->name_key);
    Task page = a_line->balloon_type < 0 ? CoShowInPopup(std::move(speaker), TextOf(*a_line))
                                         : KVO_System::UICommon()->Balloon()->CoOpen(
                                               std::move(speaker), TextOf(*a_line),
                                               static_cast<KVO_UIBalloon::WindowStyle>(a_line->balloon_type));
    // After the page has begun, so that the balloon is already typing.
    Speak(*a_line, TextOf(*a_line));
    return page;
}

// Stops the previous voice before the checks, so that her babble does not run on into a line of
// another speaker. The speaker is told by the text key, which is the same in each language.
void KVO_ScenarioManager::Speak(const KVO_List_Scenario& a_line, const std::string& a_text) {
    m_speech.Stop();
    if (a_line.name_key != kHeroineName || a_text.empty()) return;
    m_speech = StartTask(CoSpeak(a_text, HeroineVoice::PitchOf(a_line.emotion), a_line.balloon_type >= 0));
}

// The text is taken by value because this task outlives the call that started it.
Task KVO_ScenarioManager::CoSpeak(std::string a_text, float a_pitch, bool a_isTyped) {
    const HeroineVoice& voice = HeroineVoice::Of(KVO_System::Localize()->CurrentLanguage());
    const KVO_UIBalloon* balloon = KVO_System::UICommon()->Balloon();
    // A page that follows another one swaps in first, and only then begins to type.
    for (float waited = 0; a_isTyped && !balloon->IsPlayingTypeWriter() && waited < kLongestSwap;) {
        co_await NextFrame();
        waited += Clock::Delta();
    }
    // Shown whole at once: a few syllables, as for a pop-up.
    const bool isTyping = a_isTyped && balloon->IsPlayingTypeWriter();
    // At most 80 syllables: in Japanese, at 0.095 seconds each, that is about 7.6 seconds. A Stop
    // is noticed here at the next syllable.
    for (int index = 0; index < kMostSyllables && !m_isSkip; ++index) {
        // A typed line babbles until the typewriter is done; a line shown whole ends after three
        // syllables.
        if (isTyping ? index > 0 && !balloon->IsPlayingTypeWriter() : index >= kPopupSyllables) break;
        const HeroineVoice::Syllable syllable = voice.SyllableOf(a_text, index);
        KVO_System::Sound()->PlaySE(syllable.m_cue, a_pitch * syllable.m_lilt);
        co_await Seconds(voice.m_seconds);
    }
}

// Both strings are copies held by the task, so they stay valid across the waits. The task ends
// once the player has answered and the short pause is over.
Task KVO_ScenarioManager::CoShowInPopup(std::string a_speaker, std::string a_text) {
    const Ref<KVO_UICommonPopupWindow> popup = KVO_System::UICommon()->CommonPopup();
    popup->SetButtonType(KVO_UICommonPopupWindow::ButtonAlignType::YES_1_BUTTON);
    popup->SetText(a_speaker, a_text, "TXT_UI_OK", "TXT_UI_CANCEL");
    co_await popup->CoOpen();
    co_await WaitUntil([&] { return popup->IsFixed(); });
    co_await Seconds(kSecondsAfterPopup);
}

// A row without a motion leaves the current one running, while the face parts are set from each
// row. The emotion icon belongs to the manager and is set even when there is no character.
void KVO_ScenarioManager::Act(const KVO_List_Scenario& a_line) {
    if (m_chara) {
        if (a_line.motion != KVO_Define_CharaMotion::None) m_chara->SetMotion(a_line.motion);
        m_chara->SetEye(a_line.eye_type);
        m_chara->SetMayu(a_line.mayu_type);
        m_chara->SetMouth(a_line.mouth_type);
        m_chara->SetFaceTex(a_line.face_type);
    }
    KVO_System::CharaManager()->Emotion()->SetType(a_line.emotion);
}
