/*
 * Runs the fortune telling: the player turns one card and hears the scenario that belongs to it.
 * Setup lays the table and starts CoMain, which shows the goal and invites a pick. From then on
 * the card's button drives the game, through OnButtonCard into CoTellFortune and the success flow.
 */
#include "tablegames/divination/KVO_Divination.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/tables/KVO_Parameter.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "tablegames/common/TableRows.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"

namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr int kFortuneGroup = 0;

}  // namespace

void KVO_Divination::Describe(Fields<KVO_Divination>& a_fields) {
    a_fields.Inherit<PairTableGame>();
    a_fields.Add("m_camera2D", &KVO_Divination::m_camera2D).Required();
    a_fields.Add("m_resultBase", &KVO_Divination::m_resultBase).Required();
    a_fields.Add("m_resultCard", &KVO_Divination::m_resultCard).Required();
}

Task KVO_Divination::OnPostSetup() {
    // A stage number past the table's end gets the last row; an empty table throws.
    m_currentParam = NearestRow(KVO_System::Parameter()->Pelmanism(), StageNumber());
    co_await CoLayTable();
    StartTask(CoMain());
}

Task KVO_Divination::CoMain() {
    co_await CoShowGoal("TXT_UI_SUCCESS_CONDITION_TYPE_3");
    co_await CoInvitePlayer();
}

Task KVO_Divination::OnButtonCard(int a_index) {
    const Ref<Card> card = m_cardList[a_index];
    if (!Pick(*card)) co_return;
    // Locked before the first wait, so a second tap cannot start another fortune while the card
    // opens.
    SetEnableCardButtons(false);
    SayPlayersPick();
    co_await card->CoOpen();
    // The card's own task would end when the table is put away.
    StartTask(CoTellFortune(card->GetId()));
}

Task KVO_Divination::CoTellFortune(int a_cardId) {
    ShowHint("TXT_UI_TAP_CARD_TURNING2");
    co_await Seconds(m_time_2DrawWait);
    KVO_System::UICommon()->Balloon()->Close();

    co_await KVO_System::Fade()->CoWhiteOut(kFlashSeconds);
    // The table is swapped for the result while the screen is white, which hides the change.
    m_resultCard->SetArt(KVO_TrumpDeck::GetCardSpriteName(a_cardId));
    m_resultBase->SetActive(true);
    m_camera2D->GetNode()->SetActive(false);
    co_await KVO_System::Fade()->CoWhiteIn(kFlashSeconds);

    KVO_ScenarioManager* scenarios = KVO_System::ScenarioManager();
    scenarios->Play(KVO_System::Parameter()->DivinationResult().at(a_cardId).m_scenarioId, kFortuneGroup);
    // Without this wait, CoFinish would silence the fortune after its short delay.
    co_await scenarios->CoWaitPlay();
    // There is no losing card: each fortune ends in success.
    co_await CoFinish(true);
}
