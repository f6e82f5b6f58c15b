/*
 * Turns cue names from the battle's data into calls on the shared sound service, and shows the
 * battle's banner through the advert service.
 */
#include "battle/system/BattleCues.h"

#include "framework/adverts/KVO_VideoAds.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"

namespace LQM {

void ApplyMusicCue(std::string_view a_cue) {
    // Tested first, or the stop word would reach PlayBGM as a name.
    if (a_cue == "BGM_STOP") {  // not a key
        KVO_System::Sound()->StopBGM();
    } else if (!a_cue.empty()) {
        KVO_System::Sound()->PlayBGM(a_cue);
    }
}

void ShowBanner() {
    KVO_System::VideoAds()->ShowBannerAd("_Banner", engine::BannerPosition::TopCenter);
}

}  // namespace LQM
