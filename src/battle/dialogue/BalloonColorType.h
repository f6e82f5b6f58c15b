#pragma once

namespace LQM::UI {

/// Picks a balloon's colours from the speaker's row.
enum class BalloonColorType { Chara, Invalid };

}  // namespace LQM::UI
