#pragma once

#include <string_view>

namespace baker {

/// The seconds from the start of a MIDI file made from a score to its last bar line, through every change of tempo.
double MidiLength(std::string_view a_bytes);

}  // namespace baker
