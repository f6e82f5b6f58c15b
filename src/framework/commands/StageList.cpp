/*
 * Looks stages up in the parameter table by game type and place in the list, and writes them with
 * the player's records into the stage-select window. Fill walks the places in order and hands each
 * stage it finds to FillItem, which gathers the texts, the lock, the check mark and the stars.
 * Nothing is kept between calls: scores and flags are read afresh from the user data.
 */
#include "framework/commands/StageList.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/windows/KVO_UIStageSelectWindow.h"

namespace StageList {
namespace {

constexpr int kUnusedLabel = 2;

// The score belongs to the character index saved at this moment, so the same stage can show
// another number after a change of character.
int BestScore(const KVO_List_StageParam& a_stage) {
    const KVO_UserDataManager* saved = KVO_System::UserData();
    int score = 0;
    saved->TryGetStarCountMax(a_stage.m_stagenum, saved->GetIntValue("PRM_INT_CHARA_INDEX"), score);
    return score;
}

std::vector<std::string> Texts(const KVO_List_StageParam& a_stage) {
    const KVO_Localize* texts = KVO_System::Localize();
    const std::string stamina =
        texts->GetText("TXT_UI_STAMINA_CONSUMPTION", {{"[NUM]", std::to_string(a_stage.m_stamina)}});
    return {
        texts->GetText(fmt::format("{}_{}", a_stage.m_difficultyKey, a_stage.m_stagenum)),
        a_stage.m_stamina == 0 ? "" : stamina,
        "",
        texts->GetText(fmt::format("{}_SUBTITLE_{}", a_stage.m_difficultyKey, a_stage.m_stagenum)),
        fmt::format("{:05}", BestScore(a_stage)),
    };
}

void FillItem(KVO_UIStageSelectWindow& a_window, const KVO_List_StageParam& a_stage) {
    const KVO_UserDataManager* saved = KVO_System::UserData();
    const KVO_List_UserDataFlag* clearFlag = saved->GetFlag(a_stage.ClearFlagName());
    // No flag, or a value of 0 or less, gives -1; a value of 1 gives 0, and 3 gives 2.
    const int checkIndex = clearFlag ? std::max(clearFlag->GetValueInt(), 0) - 1 : -1;
    const auto star = [&](int a_slot) -> int { return saved->IsGetRainbowStar(a_stage.m_stagenum, a_slot); };
    a_window.SetItemSetting(a_stage.m_index, Texts(a_stage), a_stage.m_stagenum, IsLocked(a_stage), checkIndex,
                            {1, a_stage.m_scenarioId != -1, star(0), star(1), star(2)});
    a_window.GetItemButtonIndex(a_stage.m_index)->GetTextLabelIndex(kUnusedLabel)->GetNode()->SetActive(false);
}

}  // namespace

int Count(std::string_view a_gameType) {
    return static_cast<int>(
        std::ranges::count(KVO_System::Parameter()->Stage(), a_gameType, &KVO_List_StageParam::m_gametype));
}

const KVO_List_StageParam* Find(std::string_view a_gameType, int a_index) {
    for (const KVO_List_StageParam& stage : KVO_System::Parameter()->Stage()) {
        // If two rows share a game type and an index, the first in the table wins.
        if (stage.m_gametype == a_gameType && stage.m_index == a_index) return &stage;
    }
    return nullptr;
}

// A stage without a clear flag key is open from the start.
bool IsLocked(const KVO_List_StageParam& a_stage) {
    return !a_stage.m_clearFlagKey.empty() && KVO_System::UserData()->GetIntValue(a_stage.UnlockFlagName()) == 0;
}

void Fill(KVO_UIStageSelectWindow& a_window, std::string_view a_gameType, int a_itemCount) {
    int cleared = 0;
    std::string difficultyKey;
    for (int index = 0; index < a_itemCount; ++index) {
        const KVO_List_StageParam* stage = Find(a_gameType, index);
        // A place without a stage is left unwritten, but still counts in the total given to
        // SetClearNum.
        if (!stage) continue;
        FillItem(a_window, *stage);
        if (BestScore(*stage) > 0) ++cleared;
        // The last stage found decides the key; if none is found, it stays empty.
        difficultyKey = stage->m_difficultyKey;
    }
    a_window.SetClearNum(cleared, a_itemCount);
    a_window.EnterButton()->SetTextKey("TXT_UI_OK");
    a_window.SetGameType(difficultyKey);
}

}  // namespace StageList
