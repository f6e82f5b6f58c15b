/*
 * Bakes recipes and scores into audio files, loads them back and measures what can be heard:
 * pitch, peak, loudness, length and how the ends meet. The checks work on the finished samples, so
 * they cover the whole path from text to file. The last two tests feed in faulty sources and look
 * only at the errors.
 */
#include <cmath>
#include <span>

#include "BakerTest.h"
#include "baker/audio/Wave.h"

namespace {

using namespace testing;
using baker::Wave;

class SoundTest : public BakerTest {
protected:
    Wave Clip(const std::string& a_file) const { return Wave::Load(Baked("audio/" + a_file)); }

    /// The notes start on the file's sixth line.
    void WriteScore(const std::string& a_name, const std::string& a_notes) {
        m_source.Write("music/" + a_name + ".abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n" + a_notes + "\n");
    }

    // Counts the upward zero crossings in a tenth of a second, so 44 rises read as 440 Hz and the
    // result moves in steps of 10. It suits waves that rise through zero once a cycle, and the
    // window must lie inside the clip.
    static double HertzAt(const Wave& a_wave, double a_start) {
        constexpr double kWindow = 0.1;
        const auto samples =
            std::span(a_wave.Samples()).subspan(a_start * Wave::kSampleRate, kWindow * Wave::kSampleRate);
        int rises = 0;
        for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises / kWindow;
    }

    // The jump a loop makes from its last sample back to its first.
    static float SeamOf(const Wave& a_wave) { return std::abs(a_wave.Samples().front() - a_wave.Samples().back()); }
};

TEST_F(SoundTest, TonesFollowTheirPitchesAndTimes) {
    m_source.Write("sounds/tones.yaml", R"(
steps: {wave: sine, pitch: [A4, F#5, Bb3], length: 0.2, hold: 0.2}
layers:
  - {wave: sine, pitch: 200>3200, length: 1, hold: 1}
  - {wave: triangle, pitch: 1000, at: 1.5, length: 0.2, hold: 0.2}
falling: {wave: sawtooth, pitch: 1600>400, length: 1, hold: 1}
)");
    ASSERT_THAT(Bake().m_errors, IsEmpty());
    EXPECT_NEAR(HertzAt(Clip("steps.wav"), 0.05), 440, 10);
    // The pitches in a list follow one another, each for the full 0.2 seconds, so the second
    // sounds from 0.2 and the third from 0.4.
    EXPECT_NEAR(HertzAt(Clip("steps.wav"), 0.25), 740, 10);
    EXPECT_NEAR(HertzAt(Clip("steps.wav"), 0.45), 233, 10);
    // The window is centred on half a second. A slide by equal ratios is then at 200 * 4 = 800 Hz,
    // where an even one would be at 1700.
    EXPECT_NEAR(HertzAt(Clip("layers.wav"), 0.45), 800, 20);
    EXPECT_NEAR(HertzAt(Clip("layers.wav"), 1.55), 1000, 10);
    // The pitch slides on within the window, so the count is an average over it.
    EXPECT_NEAR(HertzAt(Clip("falling.wav"), 0.05), 1450, 150);
    EXPECT_NEAR(HertzAt(Clip("falling.wav"), 0.85), 400, 60);
}

TEST_F(SoundTest, EffectsAreAudibleUnclippedAndFreeOfClicks) {
    m_source.Write("sounds/all.yaml", R"(
loud: {level: 20, effects: bass 12, layers: [{wave: square, pitch: 90, length: 0.1, attack: 0, hold: 1}]}
echo: {effects: echo 0.8 0.8 400 0.5, layers: {wave: pluck, pitch: C4, length: 0.1}}
phrase: {instrument: drums, notes: "D,,D,,", length: 0.3}
hum: {loop: true, layers: {wave: sine, pitch: 50.3, length: 1}}
)");
    ASSERT_THAT(Bake().m_errors, IsEmpty());
    // The level and the bass boost push the first sound hard, and it has no attack, yet it must
    // stay below full scale and begin and end near zero.
    for (const char* name : {"loud.wav", "echo.wav", "phrase.wav"}) {
        const Wave wave = Clip(name);
        EXPECT_THAT(wave.Peak(), AllOf(Gt(0.25f), Lt(0.96f))) << name;
        EXPECT_NEAR(wave.Samples().front(), 0, 0.001) << name;
        EXPECT_NEAR(wave.Samples().back(), 0, 0.001) << name;
    }
    // The note lasts 0.1 seconds and its echo comes 400 milliseconds later.
    EXPECT_NEAR(Clip("echo.wav").Seconds(), 0.5, 0.03);

    // At 50.3 Hz one second ends about a third into a cycle, so the bare ends of the wave would
    // not meet.
    Wave hum = Clip("hum.wav");
    EXPECT_LT(SeamOf(hum), 0.01f);
    hum.CutAt(0.02);
    EXPECT_GT(hum.Peak(), 0.2f) << "a loop does not fade at its seam";
}

TEST_F(SoundTest, TunesLoopOnTheBarLineAtOneLoudnessAndJinglesRingOut) {
    WriteScore("slowing", "%%MIDI program 73\n|: CEGz :|\nQ:1/4=120\nc2z2|");
    WriteScore("soft", "%%MIDI program 19\n%%MIDI control 7 30\nz2C2|");
    WriteScore("jingle", "%%once\nCEGc|");
    ASSERT_THAT(Bake().m_errors, IsEmpty());
    // A beat lasts 0.25 seconds at first, so the repeated bar takes two seconds; at half the tempo
    // the last bar takes two more.
    EXPECT_NEAR(Clip("slowing.ogg").Seconds(), 4.0, 0.001);
    // The soft tune turns its volume down and uses another instrument, yet both must come out
    // equally loud.
    EXPECT_NEAR(Clip("slowing.ogg").Loudness(4.0), Clip("soft.ogg").Loudness(1.0), 0.01);
    // The bar is one second long; what lies beyond it is the last note dying away, which a looping
    // tune may not add to its length.
    EXPECT_GT(Clip("jingle.ogg").Seconds(), 1.1);

    Wave soft = Clip("soft.ogg").Mono();
    EXPECT_LT(SeamOf(soft), 0.05f);
    soft.CutAt(0.05);
    EXPECT_GT(soft.Peak(), 0.05f) << "the last note rings on over the opening rest";
}

TEST_F(SoundTest, FaultyRecipesAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> kCases[] = {
        {"a: {wave: sine, pitch: 440, lenght: 1}", "lenght"},
        {"a: {wave: wobble, length: 1}", "sawtooth"},
        {"a: {wave: sine, pitch: H4, length: 1}", "a pitch such as"},
        {"a: {wave: sine, pitch: 440, length: -1}", "a number from"},
        {"a: {wave: pinknoise, length: 1, effects: sparkle 3}", "sox failed"},
        {"a: {wave: pinknoise, length: 1, effects: vol 0}", "nothing to hear"},
        {"a: {instrument: 0, notes: 'C]'}", "Chord"},
        {"../a: {wave: pinknoise, length: 1}", "may only hold"},
        {"taken: {wave: pinknoise, length: 1}", "is taken by"},
    };
    m_source.Write("sounds/earlier.yaml", "taken: {wave: pinknoise, length: 0.1}");
    for (const auto& [recipe, message] : kCases) {
        m_source.Write("sounds/faulty.yaml", std::string("\n") + recipe);
        EXPECT_THAT(Bake().m_errors, ElementsAre(AllOf(HasSubstr("faulty.yaml:2: "), HasSubstr(message))));
    }
}

TEST_F(SoundTest, ScoresWhoseVoicesWouldDriftAreReportedWithFileAndLine) {
    for (const char* notes : {"CDEF|CDEF|\nCDEF|\nCDEF|\nCDE|CDEF|", "V:1\nCDEF|CDEF|\n[V:2] CDEF|"}) {
        WriteScore("tune", notes);
        EXPECT_THAT(Bake().m_errors, ElementsAre(HasSubstr("tune.abc:9: ")));
    }
}

}  // namespace
