// Choosing the running character, some of whom can be used only for a while after a rewarded advert.

#include "framework/commands/CharacterChoice.h"

#include "engine/graphics/Sprite.h"
#include "framework/Prelude.h"
#include "framework/adverts/KVO_Advertise.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/commands/Question.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/KVO_DateTime.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UICharaChangePopup.h"

namespace {

// The value of `enabled` in the character table that marks a character as time-limited.
constexpr int kTimeLimited = 2;
constexpr float kFadeInSeconds = 0.25f;

// The result of GetInt is dereferenced unchecked, so this entry must be defined in the saved data.
KVO_List_UserDataInt& CharaIndex() {
    return *KVO_System::UserData()->GetInt("PRM_INT_CHARA_INDEX");
}

// The bounds are tested before the subscript, so an index outside the table counts as not
// time-limited.
bool IsTimeLimited(int a_charaIndex) {
    const auto& rows = KVO_System::Parameter()->Chara();
    return a_charaIndex >= 0 && a_charaIndex < std::ssize(rows) && rows[a_charaIndex].enabled == kTimeLimited;
}

/// 0 once the period is over.
std::int64_t RewardSecondsLeft() {
    const std::int64_t end = KVO_System::UserData()->GetDate("PRM_DATE_REWARE_VALID_PERIOD")->GetValue();
    return std::max<std::int64_t>(KVO_DateTime::SecondsBetween(KVO_DateTime::UnixNow(), end), 0);
}

}  // namespace

// Icons and check marks are set before the window opens. The chooser is shared, so a caller reads
// the decision and the selected id from the same window after this task ends.
Task CharacterChoice::CoOffer(KVO_UIComboBoxWindow::AutoSelectType a_autoSelectType) {
    KVO_UIComboBoxWindow* chooser = KVO_System::UICommon()->CharaChangePopup();
    const int count = static_cast<int>(KVO_System::Parameter()->Chara().size());
    for (int index = 0; index < count; ++index) {
        KVO_UIButton* item = chooser->GetItemButtonIndex(index);
        item->GetSpriteIndex(0)->SetArt(fmt::format("UI_CharaChange_Icon_{}", index));
        // The character in use gets 0 and the others -1, which also replaces a mark from an
        // earlier opening.
        item->SetCheck(index == CharaIndex().GetValue() ? 0 : -1);
    }
    co_await chooser->CoOpen(count, a_autoSelectType);
    co_await chooser->CoWaitClosed();
}

bool CharacterChoice::NeedsAdvert(int a_charaIndex) {
    return IsTimeLimited(a_charaIndex) && RewardSecondsLeft() == 0;
}

// Stores the index without asking about adverts or bounds; a caller has to ask NeedsAdvert
// beforehand.
void CharacterChoice::Choose(int a_charaIndex) {
    CharaIndex().SetValue(a_charaIndex);
}

bool KVO_GlobalCommand::IsCurrentCharaTimeLimit() const {
    return IsTimeLimited(CharaIndex().GetValue());
}

bool KVO_GlobalCommand::IsCharaChangeValidPreriod() const {
    return RewardSecondsLeft() > 0;
}

// Empty for a character without a time limit. Minutes do not roll over into hours: 125 seconds
// give 02:05, and 6000 give 100:00.
std::string KVO_GlobalCommand::GetCurrentCharaValidTimeStr(int a_charaIndex) const {
    if (!IsTimeLimited(a_charaIndex)) return {};
    const std::int64_t seconds = RewardSecondsLeft();
    if (seconds < 1) return KVO_System::Localize()->GetText("TXT_CHARACHANGE_INVALID_PERIOD");
    const std::string time = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return "(" + KVO_System::Localize()->GetText("TXT_CHARACHANGE_VALID_TIME", {{"[TIME]", time}}) + ")";
}

/// Shows the advert that renews the character in use. After a success the screen is still black.
Task KVO_GlobalCommand::CoRenewChara(std::function<void()> a_offerChooser) {
    // Cleared before the question, so a refusal does not leave the success of an earlier renewal
    // standing.
    m_isCharaRenewed = false;
    Question renewal = Question::FromStem("TXT_UI_INVALID_PERIOD");
    co_await renewal.CoAlert();
    if (!renewal.m_isYes) co_return a_offerChooser();
    // Reset before the advert because the result is derived from this flag afterwards; a failure
    // left from an earlier advert would otherwise count against this one.
    m_isFailureAd = false;
    const auto fail = [this] { _FailureLoadRewardAdStage(); };
    co_await KVO_System::Ad()->CoCharaChangeRewarded(CharaIndex().GetValue(), {}, fail, fail);
    m_isCharaRenewed = !m_isFailureAd;
}

Task KVO_GlobalCommand::CoCharaChange(AutoSelectType a_autoSelectType) {
    co_await CharacterChoice::CoOffer(a_autoSelectType);
    const KVO_UIComboBoxWindow* chooser = KVO_System::UICommon()->CharaChangePopup();
    // Closing the chooser without a decision keeps the character in use.
    if (!chooser->IsDecide()) co_return;

    const int chosen = chooser->GetSelectedId();
    if (CharacterChoice::NeedsAdvert(chosen)) {
        // Choosing again starts a new task for the scene instead of awaiting one here, so repeated
        // refusals do not nest one flow inside another.
        const KVO_Advertise::Callback chooseAgain = [this] { StartSceneTask(CoCharaChange(AutoSelectType::Selected)); };
        const KVO_Advertise::Callback fadeIn = [this] { StartTask(KVO_System::Fade()->CoBlackIn(kFadeInSeconds)); };
        Question offer = Question::FromStem("TXT_UI_REWARD");
        co_await offer.CoAlert();
        // A refusal returns before Choose, so the saved character stays as it was while the
        // chooser opens again.
        if (!offer.m_isYes) co_return chooseAgain();
        Task advert = KVO_System::Ad()->CoCharaChangeRewarded(chosen, fadeIn, chooseAgain, {});
        co_await advert;
    }
    CharacterChoice::Choose(chosen);
}
