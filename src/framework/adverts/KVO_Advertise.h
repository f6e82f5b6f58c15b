#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "framework/adverts/KVO_AdMob.h"

/// The advert flows: a rewarded advert, the interstitial after a run, and the unlock of a time-limited character.
class KVO_Advertise : public engine::Component {
public:
    enum class RewardStateType { Idle, Loading, FailureLoad, FailureShow, SuccessShow };
    using Callback = std::function<void()>;

    static void Describe(engine::Fields<KVO_Advertise>& a_fields);

    KVO_AdMob* Admob() const { return m_admob; }
    bool isShowEnd() const { return m_isShowEnd; }
    /// The outcome of the last rewarded flow.
    RewardStateType RewardState() const { return m_rewardState; }
    void SetRewardState(RewardStateType a_state) { m_rewardState = a_state; }

    engine::Task CoShowRewardedAd();
    engine::Task CoShowInterstitialAd();
    /// Any callback may be empty. After a success the screen is still faded out.
    engine::Task CoCharaChangeRewarded(int a_changeCharaId, Callback a_successShow, Callback a_failureLoad,
                                       Callback a_failureShow);

private:
    engine::Task CoWaitForLoad(bool (KVO_AdMob::*a_isLoaded)() const);
    engine::Task CoShowLoadFailure();

    engine::Ref<KVO_AdMob> m_admob;
    bool m_isShowEnd = false;
    RewardStateType m_rewardState = RewardStateType::Idle;
};
