/*
 * Plays the rewarded, interstitial and video advert flows as tasks, with test code reporting what
 * the advert source would. Each flow is started, given time through m_game, and then judged by the
 * callbacks it ran, the entries it saved and whether it is still running.
 */
#include "DataTest.h"
#include "framework/adverts/KVO_Advertise.h"
#include "framework/adverts/KVO_VideoAds.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"

namespace {

class AdvertTest : public DataTest {
protected:
    AdvertTest() {
        AddRows("Chara", "{enabled: 1}, {enabled: 2}");
        Start();
        // Starting from 5 shows whether a flow sets the counter back to 0 or leaves it alone.
        KVO_System::LocalData()->AddADCounter(5);
    }

    void UnlockCharacter() {
        Front().StartTask(Front().CoCharaChangeRewarded(
            1, [this] { m_outcome += "shown"; }, [this] { m_outcome += "not loaded"; },
            [this] { m_outcome += "not watched"; }));
    }

    static KVO_Advertise& Front() { return *KVO_System::Ad(); }
    static int Saved(const char* a_name) { return KVO_System::UserData()->GetIntValue(a_name); }

    std::string m_outcome;
};

TEST_F(AdvertTest, WithNoSourceTheUnlockApologisesAfterThreeSeconds) {
    UnlockCharacter();
    // The limit lies between the two waits: at 2.9 seconds the advert still counts as loading, and
    // by 4.4 the popup is up.
    m_game.Wait(2.9);
    EXPECT_EQ(Front().RewardState(), KVO_Advertise::RewardStateType::Loading);
    m_game.Wait(1.5);
    EXPECT_TRUE(m_game.Shows("動画がありません"));
    EXPECT_EQ(m_outcome, "");

    // The "not loaded" callback waits for the popup's button, which is why m_outcome is still
    // empty above. Afterwards the counter has kept its 5 and the collision block is off again.
    KVO_UICommonPopupWindow* popup = KVO_System::UICommon()->CommonPopup();
    popup->StartTask(popup->OnEnterButton(0));
    m_game.Wait(1);
    EXPECT_EQ(m_outcome, "not loaded");
    EXPECT_EQ(Saved("PRM_INT_CHARA_INDEX"), 0);
    EXPECT_EQ(Saved("PRM_INT_ADCOUNTER"), 5);
    EXPECT_FALSE(KVO_System::UICommon()->CollisionBlock()->IsActive());
}

TEST_F(AdvertTest, OnlyAWatchedAdvertLendsTheCharacterForTenMinutes) {
    Front().Admob()->ReportRewardLoaded(true);
    UnlockCharacter();
    m_game.Wait(0.5);
    // std::exchange empties the string so that the second run starts afresh. An advert that loaded
    // but was not earned resets the counter all the same, yet leaves the character index at 0.
    EXPECT_EQ(std::exchange(m_outcome, ""), "not watched");
    EXPECT_EQ(Saved("PRM_INT_CHARA_INDEX"), 0);
    EXPECT_EQ(Saved("PRM_INT_ADCOUNTER"), 0);

    Front().Admob()->ReportRewardEarned(true);
    UnlockCharacter();
    m_game.Wait(0.5);
    EXPECT_EQ(m_outcome, "shown");
    EXPECT_EQ(Saved("PRM_INT_CHARA_INDEX"), 1);
    const auto until = KVO_System::UserData()->GetDate("PRM_DATE_REWARE_VALID_PERIOD")->GetValue();
    EXPECT_NEAR(until - KVO_DateTime::UnixNow(), 600, 1);
}

TEST_F(AdvertTest, NoInterstitialEverFallsDueButOneThatLoadsIsCounted) {
    // The counter already holds 5, so adding the largest int would overflow a plain sum; the check
    // must still say no.
    KVO_System::LocalData()->AddADCounter(std::numeric_limits<int>::max());
    EXPECT_FALSE(KVO_System::LocalData()->CheckADCounter());

    const TaskHandle flow = Front().StartTask(Front().CoShowInterstitialAd());
    m_game.Wait(1);
    Front().Admob()->ReportInterstitialLoaded(true);
    m_game.RunFrames(3);
    EXPECT_FALSE(flow.IsRunning());
    EXPECT_EQ(Saved("PRM_INT_ADCOUNTER"), 0);
}

TEST_F(AdvertTest, AVideoIsWaitedForOnlyWhenTheServiceHasOne) {
    // Says that a video is ready and keeps the result callback, so the flow stays open until the
    // test calls m_finish.
    struct FakeService : AdvertService {
        PlacementState StateOf(std::string_view) const override { return PlacementState::Ready; }
        void ShowVideo(std::string_view, ResultCallback a_onResult) override { m_finish = std::move(a_onResult); }
        ResultCallback m_finish;
    };
    KVO_VideoAds& videos = *KVO_System::VideoAds();
    EXPECT_FALSE(videos.StartTask(videos.CoShowAd("video")).IsRunning());
    EXPECT_EQ(videos.CurrentState(), KVO_VideoAds::State::Ready);

    AdvertService::Replace(std::make_unique<FakeService>());
    const TaskHandle flow = videos.StartTask(videos.CoShowAd("video"));
    m_game.Wait(5);
    EXPECT_TRUE(flow.IsRunning());
    // The cast holds because Replace has put the fake behind Instance().
    static_cast<FakeService&>(AdvertService::Instance()).m_finish(AdvertResult::Skipped);
    m_game.RunFrames();
    EXPECT_FALSE(flow.IsRunning());
    EXPECT_EQ(videos.CurrentState(), KVO_VideoAds::State::Skipped);
}

}  // namespace
