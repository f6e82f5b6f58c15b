#pragma once

#include <string_view>

class KVO_UIStageSelectWindow;
struct KVO_List_StageParam;

/// The stages of one game type, as the stage-select window lists them.
namespace StageList {

int Count(std::string_view a_gameType);
/// The stage at that place in the list, or null.
const KVO_List_StageParam* Find(std::string_view a_gameType, int a_index);
bool IsLocked(const KVO_List_StageParam& a_stage);
/// Writes the stages, with the player's records on them, into the window.
void Fill(KVO_UIStageSelectWindow& a_window, std::string_view a_gameType, int a_itemCount);

}  // namespace StageList
