#pragma once

#include <string>
#include <vector>

#include "battle/system/GameStateData.h"

struct KVO_List_FlagConditionParam;

namespace LQM::State {

/// The battle's flow. The graph of states is data: this runs a row's entry effects and its rules for leaving.
class GameState : public LQM_State<GameStateDataNode> {
public:
    /// The states that code enters; each is found in the list by its name.
    enum class State {
        Title,
        Ready,
        StageSelectIn,
        StageSelectOut,
        InGame,
        GameSet,
        Miss,
        Clear,
        ResultFree,
        ResultStory
    };

    void Update() override;
    bool ChangeState(std::string_view a_stateName) override;
    bool ChangeState(State a_state);
    /// False when the row names no such state.
    bool Next();
    bool Back();

    bool IsEnableControl() const { return Row().m_isEnableControl; }

private:
    using UnlockList = std::vector<const KVO_List_FlagConditionParam*>;

    bool HasHudAnimationEnded() const;
    std::string HudEndTarget() const;
    void FollowFirstRuleThatHolds();
    UnlockList ApplyUnlocks();
    engine::Task CoInformationPopup(UnlockList a_rows, std::string a_changeState);
    engine::Task CoChangeState(std::string a_stateName);
    void PlacePointerMarker() const;

    /// The HUD has not yet moved to the animation that the entry triggered.
    bool m_isStartAnimation = false;
};

}  // namespace LQM::State
