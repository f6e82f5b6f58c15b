#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "framework/scene/KVO_GameScene.h"
#include "framework/userdata/KVO_Define_MissionType.h"

/// What the games at the heroine's table have in common: her lines, the notices, the ending, and saving on the way out.
class TableGame : public KVO_GameScene {
public:
    static void Describe(Fields<TableGame>& a_fields) { a_fields.Inherit<KVO_GameScene>(); }

    /// Stops the game's own tasks and her lines, and saves.
    Task CoEnd() override;

    /// Plays one of the scenario group's lines, without waiting.
    static void Say(int a_scenarioGroup);
    /// Writes the key's text on the balloon's name line; an empty key clears it.
    static void ShowHint(std::string_view a_key);
    /// Shows the key's text, or a finished text, on the short notice, and waits until that has gone.
    static Task CoNotice(std::string_view a_key, float a_seconds, std::string a_effect);
    /// Plays an effect of the layer SystemUI where the node appears on the screen, whatever the table's units.
    static void PlayEffectOver(std::string_view a_effect, const Node& a_node);
    static void CountMission(KVO_Define_MissionType a_type, int a_count = 1);

protected:
    /// The current stage's position in the game's own table; 0 when there is no stage.
    static int StageNumber();
    /// Shows the key's text, or a finished text, as the winning condition, and waits until it has been read.
    static Task CoShowGoal(std::string_view a_key);
    /// Runs the success or failure flow, which never returns, and clears her last line out of its way.
    Task CoFinish(bool a_isSuccess);

private:
    static Task CoFallSilent();
};
