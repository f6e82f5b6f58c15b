#pragma once

#include <string_view>

/// The cues that several parts of the battle's flow share.
namespace LQM {

/// Plays a music cue of the battle's data, where an empty one changes nothing and a special one stops the music.
void ApplyMusicCue(std::string_view a_cue);
void ShowBanner();

}  // namespace LQM
