#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/dialogue/BalloonColorType.h"
#include "battle/tables/BattleDefines.h"

struct LMQ_List_ScenarioParam;
namespace LQM::Object::Character {
class Chara;
}

namespace LQM {

/// Plays the battle's lines, single reactions as well as a scripted scenario. Speakers and targets may be null.
class ScenarioManager {
public:
    using Chara = LQM::Object::Character::Chara;
    using Row = LMQ_List_ScenarioParam;
    using ColorType = UI::BalloonColorType;

    /// What the lines of everyone but the player are scrambled into.
    static constexpr std::string_view RANDOM_TEXT = "*@#$%&=?!\\";

    void Start(int a_id);
    /// Null outside the running scenario.
    const Row* GetCurrentParam() const { return RowAt(m_lineNum); }
    const Row* GetNextParam(int a_lineAdd) const { return RowAt(m_lineNum + 1 + a_lineAdd); }
    void Next();
    /// Back to the last line that is timed to the ball's return.
    void RollBack();
    /// Makes the row the resting face of its character.
    void PlayDefaultFacial(const Row* a_row);

    void PlayReactionSerif(LMQ_List_ReactionSerifTypeDefine a_type, Chara* a_chara, Chara* a_target = nullptr,
                           ColorType a_colorType = ColorType::Chara);
    /// A random line of that scenario.
    void Play(Chara* a_chara, Chara* a_target, int a_scenarioId, bool a_isEnableSerif, ColorType a_colorType,
              bool a_obfuscation);
    /// The speaker's next line of the running scenario, if it has that timing.
    void Play(Chara* a_chara, Chara* a_target, LMQ_List_SerifTimingDefine a_timing, bool a_isEnableSerif,
              ColorType a_colorType, bool a_obfuscation);
    void Play(Chara* a_chara, Chara* a_target, const Row* a_row, bool a_isEnableSerif, ColorType a_colorType,
              bool a_obfuscation);
    /// These two are spoken by the character that the row names.
    void Play(int a_scenarioId, bool a_isEnableSerif, ColorType a_colorType, bool a_obfuscation);
    void Play(const Row* a_row, bool a_isEnableSerif, ColorType a_colorType, bool a_obfuscation);

private:
    const Row* RowAt(int a_line) const;

    std::vector<const Row*> m_scenarioList;
    int m_lineNum = 0;
};

}  // namespace LQM
