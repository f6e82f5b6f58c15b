/*
 * Picks lines from the scenario tables and plays them on characters. The overloads of Play narrow
 * down to the last one, which takes a single row and applies its balloon, face, weapon, music and
 * tension. Reactions and lines played by scenario id pick a random row and leave the running
 * scenario alone. The scripted scenario is a list with m_lineNum as its cursor: Start loads it,
 * the timed Play uses it up line by line, and Next reports its end to the battle's events.
 */
#include "battle/dialogue/ScenarioManager.h"

#include "battle/character/Chara.h"
#include "battle/character/CharaManager.h"
#include "battle/dialogue/BattleEventManager.h"
#include "battle/effects/LQM_FeelEffect.h"
#include "battle/system/BattleCues.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "battle/tables/LMQ_List_ScenarioParam.h"
#include "engine/text/Utf8.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "ui/Shortcuts.h"

namespace LQM {
namespace {

using Chara = ScenarioManager::Chara;
using Row = ScenarioManager::Row;
using ColorType = ScenarioManager::ColorType;
using Timing = LMQ_List_SerifTimingDefine;

constexpr int kSpeechBalloon = 0;
constexpr int kCloudBalloon = 1;
constexpr int kShoutBalloon = 2;
constexpr int kPlainTextBalloon = 3;
constexpr float kScrambleChance = 0.5f;
constexpr std::string_view kListenerName = "[UNAME]";

// Null when the scenario has no rows; the overloads of Play accept that and do nothing.
const Row* PickLine(int a_scenarioId) {
    const auto rows = OmbristSystem::Instance()->GetScenarioList(a_scenarioId);
    return rows.empty() ? nullptr : rows[Random::Range(0, static_cast<int>(rows.size()))];
}

std::string Scramble(const std::string& a_text) {
    constexpr std::string_view kSymbols = ScenarioManager::RANDOM_TEXT;
    // Works on whole characters, not bytes, so a Japanese character of three bytes becomes one
    // symbol and the UTF-8 stays valid.
    std::u32string characters = utf8::Decode(a_text);
    for (char32_t& character : characters) {
        // Line breaks are kept, so the scrambled text has as many lines as the original.
        if (character != U'\n' && Random::Value() >= kScrambleChance) {
            character = kSymbols[Random::Range(0, static_cast<int>(kSymbols.size()))];
        }
    }
    return utf8::Encode(characters);
}

// talkType is indexed by the target's ID. With talkType {0, 1}, target 1 gets the second text,
// while target 0 and target 2, which lies past the end, get the first.
bool UsesSecondText(const Chara& a_speaker, const Chara* a_target) {
    const std::vector<int>& talkType = a_speaker.Param()->talkType;
    return a_target && a_target->ID() >= 0 && a_target->ID() < std::ssize(talkType) && talkType[a_target->ID()] != 0;
}

std::string ComposeText(const Row& a_row, const Chara& a_speaker, const Chara* a_target, bool a_isScrambled) {
    std::string text;
    // Outside Story mode the text stays readable even when a_isScrambled is set, and the target
    // decides between the two texts.
    if (OmbristSystem::GameMode() != LMQ_List_GameModeDefine::Story) {
        text = UsesSecondText(a_speaker, a_target) ? a_row.text_s_jpn : a_row.text_jpn;
    } else {
        text = a_isScrambled ? Scramble(a_row.text_jpn) : a_row.text_jpn;
    }
    if (!a_target || text.find(kListenerName) == std::string::npos) return text;
    // The key holds both IDs, since what a speaker calls someone depends on the pair: speaker 3
    // and target 5 give SERIF_CHARA_3_CALL_CHARA_5.
    const std::string key = fmt::format("SERIF_CHARA_{}_CALL_CHARA_{}", a_speaker.ID(), a_target->ID());
    return ui::ReplaceAll(text, kListenerName, KVO_System::Localize()->GetText(key));
}

void PlayBalloonSound(int a_balloonType, ColorType a_colorType) {
    KVO_SoundManager* sound = KVO_System::Sound();
    // Tested first, so an Invalid line has the same sound whatever its balloon. Otherwise a plain
    // text balloon is silent.
    if (a_colorType == ColorType::Invalid) {
        sound->PlayLaterSE("SE_SERIF_REPEAT", 0.5f);
    } else if (a_balloonType == kShoutBalloon) {
        sound->PlayLaterSE("SE_SERIF_SHOUT", 0.25f);
    } else if (a_balloonType == kCloudBalloon) {
        sound->PlayLaterSE("SE_SERIF_CLOUD", 0.25f);
    } else if (a_balloonType == kSpeechBalloon) {
        sound->PlayLaterSE("SE_SERIF_SUCCESS", 0.33f);
    }
}

void Say(const Row& a_row, Chara& a_speaker, const Chara* a_target, bool a_isScrambled, ColorType a_colorType) {
    if (!a_speaker.Param()) return;
    const std::string text = ComposeText(a_row, a_speaker, a_target, a_isScrambled);
    // A row may come without text; it then shows no balloon and makes no sound.
    if (text.empty()) return;
    // Scrambled lines are shouted unless they are thoughts in a cloud: type 0 becomes 2, type 1
    // stays 1. The sound follows the changed type.
    const int type = a_isScrambled && a_row.balloon_type != kCloudBalloon ? kShoutBalloon : a_row.balloon_type;
    OmbristSystem::SendBalloonText(&a_speaker, text, type, a_speaker.Param()->talkSpeed, a_colorType);
    PlayBalloonSound(type, a_colorType);
}

void ShowFace(const Row& a_row, Chara& a_speaker) {
    // A forced face holds against the whole row, the feel effect included.
    if (a_speaker.Facial()->IsForceTime()) return;
    if (LQM_FeelEffect* feel = a_speaker.Feel()) feel->Play(static_cast<int>(a_row.feel));
    a_speaker.SetFaceMayugeIndex(static_cast<int>(a_row.face_mayu));
    a_speaker.SetFaceEyeLeftIndex(static_cast<int>(a_row.face_eye_left));
    a_speaker.SetFaceEyeRightIndex(static_cast<int>(a_row.face_eye_right));
    a_speaker.SetFaceMouthIndex(static_cast<int>(a_row.face_mouth));
    a_speaker.SetFaceEyePositionX(a_row.eye_pos_x);
    a_speaker.SetFaceEyePositionY(a_row.eye_pos_y);
}

}  // namespace

const Row* ScenarioManager::RowAt(int a_line) const {
    // The cursor may stand past the end, so this range check is what makes GetCurrentParam null
    // once the scenario is over.
    return a_line >= 0 && a_line < std::ssize(m_scenarioList) ? m_scenarioList[a_line] : nullptr;
}

void ScenarioManager::Start(int a_id) {
    m_lineNum = 0;
    m_scenarioList = OmbristSystem::Instance()->GetScenarioList(a_id);
    // Leading rows of this timing set resting faces and are not spoken, so they are used up at
    // once. A scenario of nothing else reaches its end inside this call, and Next then raises
    // EndScenario before Start returns.
    while (GetCurrentParam() && GetCurrentParam()->serif_timing == Timing::UpdateDefaultFacial) {
        PlayDefaultFacial(GetCurrentParam());
        Next();
    }
}

void ScenarioManager::Next() {
    if (++m_lineNum >= std::ssize(m_scenarioList)) {
        OmbristSystem::BattleEventManager()->TriggerEvent(LMQ_List_BattleEventTriggerTypeDefine::EndScenario);
    }
}

void ScenarioManager::RollBack() {
    while (GetCurrentParam() && GetCurrentParam()->serif_timing != Timing::ReturnBall) --m_lineNum;
}

void ScenarioManager::PlayDefaultFacial(const Row* a_row) {
    if (Chara* chara = OmbristSystem::CharaManager()->GetChara(a_row->chara_id)) chara->SetDefaultFacial(a_row);
}

void ScenarioManager::PlayReactionSerif(LMQ_List_ReactionSerifTypeDefine a_type, Chara* a_chara, Chara* a_target,
                                        ColorType a_colorType) {
    if (a_type == LMQ_List_ReactionSerifTypeDefine::None || !a_chara || !a_chara->Param()) return;
    // The type is added to the character's offset to find its own set of lines: type 3 with an
    // offset of 100 picks from scenario 103.
    Play(a_chara, a_target, static_cast<int>(a_type) + a_chara->Param()->reactionSerifOffset, true, a_colorType, false);
}

void ScenarioManager::Play(Chara* a_chara, Chara* a_target, int a_scenarioId, bool a_isEnableSerif,
                           ColorType a_colorType, bool a_obfuscation) {
    Play(a_chara, a_target, PickLine(a_scenarioId), a_isEnableSerif, a_colorType, a_obfuscation);
}

void ScenarioManager::Play(int a_scenarioId, bool a_isEnableSerif, ColorType a_colorType, bool a_obfuscation) {
    Play(PickLine(a_scenarioId), a_isEnableSerif, a_colorType, a_obfuscation);
}

void ScenarioManager::Play(const Row* a_row, bool a_isEnableSerif, ColorType a_colorType, bool a_obfuscation) {
    Chara* speaker = a_row ? OmbristSystem::CharaManager()->GetChara(a_row->chara_id) : nullptr;
    // If the character that the row names is not in the battle, the whole row is dropped, its
    // music included.
    if (speaker) Play(speaker, nullptr, a_row, a_isEnableSerif, a_colorType, a_obfuscation);
}

void ScenarioManager::Play(Chara* a_chara, Chara* a_target, Timing a_timing, bool a_isEnableSerif,
                           ColorType a_colorType, bool a_obfuscation) {
    if (!a_chara) return;
    // Lines with this timing that belong to other speakers are skipped for good, until one of
    // a_chara's own or another timing comes up.
    const auto isTimed = [&] { return GetCurrentParam() && GetCurrentParam()->serif_timing == a_timing; };
    while (isTimed() && GetCurrentParam()->chara_id != a_chara->ID()) Next();
    if (!isTimed()) return;
    Play(a_chara, a_target, GetCurrentParam(), a_isEnableSerif, a_colorType, a_obfuscation);
    // An Invalid line leaves the cursor where it is, so the same line can be played again.
    if (a_colorType != ColorType::Invalid) Next();
}

void ScenarioManager::Play(Chara* a_chara, Chara* a_target, const Row* a_row, bool a_isEnableSerif,
                           ColorType a_colorType, bool a_obfuscation) {
    if (!a_row) return;
    // Judged by the a_chara passed in, before the row's character stands in for it, so a call
    // without one counts as foreign.
    const bool isForeign = a_obfuscation || !a_chara || !a_chara->IsPlayerChara();
    Chara* speaker = a_chara ? a_chara : OmbristSystem::CharaManager()->GetChara(a_row->chara_id);
    if (!speaker) return;

    const bool isScrambled = isForeign && a_row->balloon_type != kPlainTextBalloon;
    // a_isEnableSerif holds back just the balloon and its sound; the rest of the row still takes
    // effect.
    if (a_isEnableSerif) Say(*a_row, *speaker, a_target, isScrambled, a_colorType);
    if (!isForeign) ShowFace(*a_row, *speaker);
    // Values other than 0 and 1 leave the weapon as it is.
    if (a_row->weapon_display == 0 || a_row->weapon_display == 1) speaker->SetWeapon(a_row->weapon_display == 1);
    ApplyMusicCue(a_row->bgm);
    if (a_row->tensionUp >= 1) speaker->SetTension(a_row->tensionUp);
}

}  // namespace LQM
