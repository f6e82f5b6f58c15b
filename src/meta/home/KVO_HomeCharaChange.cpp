// KVO_Home: choosing the runner.
#include "framework/adverts/KVO_Advertise.h"
#include "framework/commands/CharacterChoice.h"
#include "framework/commands/Question.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "meta/home/KVO_Home.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UICharaChangePopup.h"

// Waits for CoOffer to finish before reading the popup, and a popup closed without a decision
// changes nothing. The choice is stored before GotoScene so that the next scene starts with it.
Task KVO_Home::OnButtonCharaChange(AutoSelectType a_autoSelectType) {
    co_await CharacterChoice::CoOffer(a_autoSelectType);
    const KVO_UIComboBoxWindow* chooser = KVO_System::UICommon()->CharaChangePopup();
    if (!chooser->IsDecide()) co_return;

    const int chosen = chooser->GetSelectedId();
    if (CharacterChoice::NeedsAdvert(chosen)) {
        co_await CoOfferAdvert(chosen);
    } else {
        CharacterChoice::Choose(chosen);
        GotoScene(false);
    }
}

Task KVO_Home::CoOfferAdvert(int a_charaId) {
    Question offer = Question::FromStem("TXT_UI_REWARD");
    co_await offer.CoAlert();
    if (!offer.m_isYes) {
        // Started as its own task and not awaited, so that repeated refusals do not pile up tasks
        // waiting on one another.
        StartTask(OnButtonCharaChange(AutoSelectType::Selected));
        co_return;
    }
    // Both callbacks hold this, so the scene object must outlive the advert.
    const KVO_Advertise::Callback shown = [this] { SuccessShowRewardAd(); };
    const KVO_Advertise::Callback notLoaded = [this] { SuccessFailureLoadRewardAd(); };
    Task advert = KVO_System::Ad()->CoCharaChangeRewarded(a_charaId, shown, notLoaded, {});
    co_await advert;
}

// Gets no id from the callback, so the popup must still hold the selection the advert was offered
// for.
void KVO_Home::SuccessShowRewardAd() {
    CharacterChoice::Choose(KVO_System::UICommon()->CharaChangePopup()->GetSelectedId());
    KVO_System::SceneManager()->GotoScene(Scene::Home, 0);  // the advert has left the screen black
}
