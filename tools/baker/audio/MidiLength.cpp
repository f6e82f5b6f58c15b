/*
 * Works out how long a MIDI file lasts without playing it. The header gives the ticks per beat;
 * each track is then walked event by event, adding its tempo changes to one shared map and
 * yielding its last tick. The latest of these is rounded down to a grid, and the time between
 * tempo changes is summed from the end backwards.
 */
#include "baker/audio/MidiLength.h"

#include <algorithm>
#include <map>

namespace baker {

namespace {

constexpr int kMetaEvent = 0xFF;
constexpr int kSystemEvent = 0xF0;
constexpr int kProgramChange = 0xC0;
constexpr int kChannelPressure = 0xD0;
constexpr int kTempoMeta = 0x51;
constexpr int kHighBit = 0x80;
constexpr long kDefaultMicrosecondsPerBeat = 500'000;
/// The converter ends each track a little late, by less than this share of a beat.
constexpr int kGridStepsPerBeat = 8;

// A cursor over bytes it does not own. Reading past the end throws std::out_of_range, from at() or
// substr().
class Reader {
public:
    explicit Reader(std::string_view a_bytes) : m_rest(a_bytes) {}

    bool IsAtEnd() const { return m_rest.empty(); }
    int Peek() const { return static_cast<unsigned char>(m_rest.at(0)); }

    Reader Take(size_t a_size) {
        const Reader taken(m_rest.substr(0, a_size));
        m_rest = m_rest.substr(a_size);
        return taken;
    }

    long Number(int a_size) {
        long number = 0;
        for (int i = 0; i < a_size; ++i) number = number << 8 | Take(1).Peek();
        return number;
    }

    // Seven bits a byte, with the high bit set on all but the last: 0x83 0x60 gives 3 << 7 | 0x60
    // = 480.
    long VariableNumber() {
        long number = 0;
        while (Peek() & kHighBit) number = (number | (Number(1) & ~kHighBit)) << 7;
        return number | Number(1);
    }

    Reader Chunk() {
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view m_rest;
};

/// Adds the track's tempo changes, by tick, and returns its last tick.
long ReadTrack(Reader a_track, std::map<long, long>& a_tempos) {
    long tick = 0;
    long status = 0;
    while (!a_track.IsAtEnd()) {
        tick += a_track.VariableNumber();
        // A byte without the high bit is already data, and the event repeats the previous status.
        if (a_track.Peek() & kHighBit) status = a_track.Number(1);
        const long kind = status & 0xF0;
        if (kind == kSystemEvent) {
            // Only a meta event has a type byte before its length, so the short circuit must not
            // read one for other system events.
            const bool isTempo = status == kMetaEvent && a_track.Number(1) == kTempoMeta;
            Reader data = a_track.Take(a_track.VariableNumber());
            if (isTempo) a_tempos[tick] = data.Number(3);
        } else {
            a_track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
        }
    }
    return tick;
}

}  // namespace

double MidiLength(std::string_view a_bytes) {
    Reader file(a_bytes);
    Reader header = file.Chunk();
    header.Take(4);  // The format and the number of tracks.
    const long ticksPerBeat = header.Number(2);

    // A tempo event at tick 0 replaces this default.
    std::map<long, long> tempos = {{0, kDefaultMicrosecondsPerBeat}};
    long end = 0;
    while (!file.IsAtEnd()) end = std::max(end, ReadTrack(file.Chunk(), tempos));
    // At 480 ticks per beat the grid is 60 ticks, so 1925 becomes 1920.
    end -= end % (ticksPerBeat / kGridStepsPerBeat);

    double microseconds = 0.0;
    // Each stretch ends where the later one began. With 480 ticks per beat, an end at 1920 and a
    // change from 500000 to 250000 at tick 960, this adds 0.5 s and then 1 s.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        if (tempo->first >= end) continue;
        microseconds += static_cast<double>(end - tempo->first) * tempo->second / ticksPerBeat;
        end = tempo->first;
    }
    return microseconds / 1e6;
}

}  // namespace baker
