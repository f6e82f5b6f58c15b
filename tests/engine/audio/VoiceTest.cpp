/*
 * Plays half-second tones through voices and judges them by ear, so to speak: Listen runs game
 * frames, takes the mix that belongs to each, and measures loudness, pitch and the largest jump
 * between samples. One test needs no output at all and only checks when voices stop playing. The
 * others open the loopback first and compare the measurements with the 600 Hz that went into the
 * files.
 */
#include "engine/audio/Voice.h"

#include <sndfile.hh>

#include <numbers>

#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

/// Has the clips "beep" (held whole) and "tune" (streamed), each half a second of 600 Hz.
class VoiceTest : public EngineTest {
protected:
    static constexpr int kHertz = 600;

    struct Heard {
        float m_peak = 0.0f;
        double m_hertz = 0.0;
        float m_largestStep = 0.0f;
    };

    VoiceTest() {
        WriteTone("beep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        WriteTone("tune.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    }

    void WriteTone(const std::string& a_file, int a_format) {
        std::vector<float> samples(Mixer::kSampleRate / 2);
        for (size_t i = 0; i < samples.size(); ++i) {
            // Half a second holds exactly 300 cycles, so the end of the tone meets its beginning
            // without a jump and a loop can be checked for clicks.
            samples[i] = 0.8 * std::sin(2 * std::numbers::pi * kHertz * i / Mixer::kSampleRate);
        }
        // libsndfile creates no folders, so an empty file is put in place first and the tone then
        // replaces it.
        WriteAsset("audio/" + a_file, "");
        SndfileHandle(m_assets.Path() + "/audio/" + a_file, SFM_WRITE, a_format, 1, Mixer::kSampleRate)
            .write(samples.data(), std::ssize(samples));
    }

    Voice* Play(const std::string& a_clip, bool a_loop, float a_pitch = 1.0f) {
        Voice* voice = Node::Create("Voice")->Add<Voice>();
        voice->SetClip(a_clip);
        voice->SetLoop(a_loop);
        voice->SetPitch(a_pitch);
        voice->Play();
        return voice;
    }

    /// Runs the game and measures the left channel of its mix.
    Heard Listen(int a_frames) {
        Heard heard;
        for (int frame = 0; frame < a_frames; ++frame) {
            RunFrames();
            const std::vector<float> mix = Mixer::Instance().Render(Mixer::kSampleRate / 60);
            // The two channels alternate in the mix, so steps of two stay on the left one.
            for (size_t i = 0; i < mix.size(); i += 2) {
                heard.m_peak = std::max(heard.m_peak, std::abs(mix[i]));
                heard.m_largestStep = std::max(heard.m_largestStep, std::abs(mix[i] - m_lastSample));
                // Each rise through zero is one cycle, scaled to cycles per second: 300 frames are
                // 5 s, so 3000 rises of 60 / 300 each give 600.
                if (m_lastSample < 0 && mix[i] >= 0) heard.m_hertz += 60.0 / a_frames;
                m_lastSample = mix[i];
            }
        }
        return heard;
    }

    // Kept from one Listen to the next, so a jump or a rise on the border between two calls is not
    // missed.
    float m_lastSample = 0.0f;
};

TEST_F(VoiceTest, WithNoDeviceClipsEndOnUnscaledTimeByTheirPitch) {
    // Game time stands still for the whole test, so a voice that followed it would never end.
    Clock::SetTimeScale(0.0f);
    const Voice* fast = Play("beep", false, 2.0f);
    const Voice* plain = Play("tune", false);
    const Voice* looping = Play("beep", true);
    Voice* held = Play("beep", false, 0.0f);
    for (const Voice* ending : {fast, plain}) {
        // At pitch 2 the half second takes 15 frames, so the voice still plays after 13 and has
        // ended after 16. The plain one needs 30: the second round looks after 29 and 32.
        RunFrames(13);
        EXPECT_TRUE(ending->IsPlaying());
        RunFrames(3);
        EXPECT_FALSE(ending->IsPlaying());
    }
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_TRUE(held->IsPlaying());

    held->SetPitch(1.0f);
    // At pitch 0 the clip made no headway. From here it needs 30 frames, and 31 are given.
    held->Play();
    RunFrames(31);
    EXPECT_FALSE(held->IsPlaying());

    EXPECT_FALSE(Play("nothing", false)->IsPlaying());
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("'nothing'")));
}

TEST_F(VoiceTest, VolumeAndPitchAreHeardLiveAndLoopsAndStopsDoNotClick) {
    ASSERT_TRUE(Mixer::Instance().OpenLoopback());
    for (const char* clip : {"beep", "tune"}) {
        SCOPED_TRACE(clip);
        Voice* voice = Play(clip, true);
        const Heard full = Listen(300);
        // From one sample to the next, a 600 Hz sine moves by at most 2 pi * 600 / kSampleRate of
        // its peak, about 0.08 at 48 kHz. The limit leaves room above that, yet a click would
        // break it.
        const float smoothStep = full.m_peak * 0.15f;
        EXPECT_NEAR(full.m_hertz, kHertz, 2);
        EXPECT_LT(full.m_largestStep, smoothStep);

        voice->SetVolume(0.5f);
        voice->SetPitch(1.5f);
        // These two frames are thrown away, so that sound from before the change does not enter
        // the measurement.
        Listen(2);
        const Heard changed = Listen(30);
        EXPECT_NEAR(changed.m_peak / full.m_peak, 0.5, 0.05);
        EXPECT_NEAR(changed.m_hertz, kHertz * 1.5, 5);

        voice->SetPitch(0.0f);
        Listen(2);
        EXPECT_LT(Listen(5).m_peak, 0.001f);

        voice->SetVolume(1.0f);
        voice->SetPitch(1.025f);  // Puts the stop near a crest.
        Listen(2);
        EXPECT_GT(Listen(3).m_peak, full.m_peak * 0.9f);
        voice->SetEnabled(false);
        // Stopped near a crest, the voice has to fade within these frames; cutting it off would
        // make one step almost as large as the peak. Silence is demanded only after them.
        EXPECT_LT(Listen(3).m_largestStep, smoothStep);
        EXPECT_LT(Listen(5).m_peak, 0.001f);
    }
}

TEST_F(VoiceTest, HighPitchesAreHeardAtTheirSpeedUpToTheHighest) {
    ASSERT_TRUE(Mixer::Instance().OpenLoopback());
    // Pairs of the pitch asked for and the pitch expected. The last one asks for 40 and must be
    // held to 16.
    const std::pair<float, float> cases[] = {{8, 8}, {12, 12}, {16, 16}, {40, 16}};
    for (const char* clip : {"beep", "tune"}) {
        for (const auto& [asked, heard] : cases) {
            SCOPED_TRACE(fmt::format("{} at {}", clip, asked));
            Voice* voice = Play(clip, true, asked);
            EXPECT_EQ(voice->Pitch(), heard);
            Listen(2);
            EXPECT_NEAR(Listen(30).m_hertz / kHertz, heard, 0.05);
            voice->SetEnabled(false);
            // Lets the stopped voice die away, since the next case would otherwise measure both at
            // once.
            Listen(5);
        }
    }
}

TEST_F(VoiceTest, MusicCarriesOnAfterAStallThatOutlastsItsBuffers) {
    ASSERT_TRUE(Mixer::Instance().OpenLoopback());
    Play("tune", true);
    // Mixes five seconds at a stretch with no game frame in between, so the stream gets no chance
    // to be refilled from the game's side.
    Mixer::Instance().Render(5 * Mixer::kSampleRate);
    EXPECT_NEAR(Listen(60).m_hertz, kHertz, 5);
}

TEST_F(VoiceTest, EndedChannelsAreTakenBackAndAPileOfSoundsDoesNotClip) {
    ASSERT_TRUE(Mixer::Instance().OpenLoopback());
    // At pitch 0 this voice never reaches its end, so in the loop below each Play restarts one
    // that is still going. If the channels given up were not taken back, 400 rounds could leave
    // none for the beeps that follow.
    Voice* voice = Play("beep", false, 0.0f);
    for (int i = 0; i < 400; ++i) {
        voice->Play();
        Listen(1);
    }
    // Eight equal tones in step would add up to 6.4 times full scale. The mix has to stay at about
    // 1 and still be louder than a single tone's 0.8.
    for (int i = 0; i < 8; ++i) Play("beep", false);
    EXPECT_THAT(Listen(35).m_peak, testing::AllOf(testing::Gt(0.8f), testing::Le(1.001f)));
    EXPECT_LT(Listen(5).m_peak, 0.001f);
}

}  // namespace
