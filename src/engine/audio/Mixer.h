#pragma once

#include <memory>
#include <vector>

namespace engine {

class Channel;
struct AudioClip;

/// The sound output. Until it is opened, and when there is no device, the game runs silently.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;

    /// This run's mixer.
    static Mixer& Instance();
    /// Whether the machine has a sound device to play through. Opens it for a moment.
    static bool HasDevice();

    Mixer();
    ~Mixer();

    /// Starts opening the machine's sound device on a thread of its own, so that the window and the first scene do
    /// not wait for it; the first sound waits until it is open. With no device the game runs silently, and says so in
    /// the log.
    void OpenDevice();
    /// Plays into Render instead of a device.
    bool OpenLoopback();
    /// The next stretch of the loopback mix, as interleaved stereo samples.
    std::vector<float> Render(int a_frames);

    /// Once a frame: feeds the streams and takes back the channels that have ended.
    void Update();
    /// Holds all sound, for while the window is minimised.
    void SetPaused(bool a_isPaused);

    /// A channel that is ready to play the clip, and lives until it has ended; none when the game is silent.
    std::weak_ptr<Channel> MakeChannel(const AudioClip& a_clip, bool a_loop);

private:
    struct Output;
    struct Opening;

    /// The output once a device that is being opened is ready. With `a_isWaiting` false, it does not wait for it.
    Output* Ready(bool a_isWaiting = true);

    std::unique_ptr<Output> m_output;
    std::unique_ptr<Opening> m_opening;
};

}  // namespace engine
