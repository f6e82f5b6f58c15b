/*
 * Measures the engine without the game's scenes: the cost of one full-screen layer, and a crowd of
 * moving sprites. Both benches create a Stage first, because templates can be instantiated only
 * once its runtime is up. MeasureLayer keeps its results in the Bench itself as well as reporting
 * the layer.
 */
#include "app/ComponentTypes.h"
#include "app/Installation.h"
#include "drive/AllocationCount.h"
#include "drive/bench/Bench.h"
#include "engine/core/Core.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/host/Runtime.h"

using namespace engine;

namespace {

constexpr int kSamples = 60;
constexpr double kFrameSeconds = 1.0 / 60;

/// The bare engine with one camera, and the bench's own templates.
class Stage {
public:
    Stage() {
        // The types come before the runtime and the first template, which is made of components.
        RegisterEngineTypes();
        Runtime::Options options{Installation::AssetFolders(), m_profile.Path()};
        options.m_assetFolders.push_back(Installation::SourceFolder() + "/tools/drive/bench/assets");
        m_runtime.emplace(options);
        Instantiate(Template("BenchCamera"));
    }

    void RunFrame() { m_runtime->RunFrame(kFrameSeconds, Bench::Draw); }

    double MedianFrameMilliseconds() {
        std::vector<double> frames;
        frames.reserve(kSamples);
        for (int frame = 0; frame < kSamples; ++frame) {
            // As the scenes' frames are measured: stepped, then drawn.
            frames.push_back(Bench::ThreadTime([this] { m_runtime->RunFrame(kFrameSeconds); }) + Bench::DrawTime());
        }
        return Bench::Percentile(frames, 0.5);
    }

private:
    // Declared before the runtime, so the folder is made first and removed last, after the runtime
    // that uses it is gone.
    TemporaryFolder m_profile;
    std::optional<Runtime> m_runtime;
};

class Orbit : public Component {
public:
    // The centre is read once, so the node must already be in its place when it starts. Each
    // update sets the position from that centre instead of adding to the last one, so no error
    // builds up.
    void OnStart() override { m_center = GetNode()->LocalPosition(); }
    void OnUpdate() override {
        constexpr float kRadius = 20;
        // The centre's x shifts the phase, so sprites in different columns do not move in step.
        const float angle = Clock::Time() + m_center.x;
        GetNode()->SetLocalPosition(m_center + Vec3(std::cos(angle), std::sin(angle), 0) * kRadius);
    }

private:
    Vec3 m_center{};
};

}  // namespace

void Bench::MeasureLayer() {
    constexpr int kLayers = 8;
    Stage stage;
    const double empty = stage.MedianFrameMilliseconds();
    for (int layer = 0; layer < kLayers; ++layer) Instantiate(Template("BenchLayer"));
    // What the layers add, shared among them: 1 ms empty and 5 ms with all 8 would give (5 - 1) /
    // 8 = 0.5 ms a layer.
    m_layerMilliseconds = (stage.MedianFrameMilliseconds() - empty) / kLayers;
    std::vector<double> paces;
    for (int sample = 0; sample < kSamples; ++sample) paces.push_back(PaceMilliseconds());
    m_paceMilliseconds = Percentile(paces, 0.5);
    Report("engine", "full-screen blended layer", m_layerMilliseconds, "ms");
}

void BenchEngine(Bench& a_bench) {
    constexpr int kSprites = 2000;
    Stage stage;
    const Template sprite("BenchSprite");
    for (int index = 0; index < kSprites; ++index) {
        // Drawn in a statement of its own, since C++ does not fix the order in which two arguments
        // are evaluated.
        const float x = Random::Range(-0.45f, 0.45f);
        Instantiate(sprite, Vec3(Vec2(x, Random::Range(-0.45f, 0.45f)) * Screen::Size(), 0))->Add<Orbit>();
    }
    const std::string subject = "2,000 moving sprites";
    a_bench.Report(subject, "drawn frame, median", stage.MedianFrameMilliseconds(), "ms");
    a_bench.Report(subject, "draw calls", RunLocal<Renderer>().Statistics().m_drawCalls, "", Bench::Target::AtMost(1));

    // Counted after the median's frames, so what the first frames allocate once is left out. The
    // loop stores no samples, which would themselves allocate.
    const std::size_t before = AllocationCount();
    for (int frame = 0; frame < kSamples; ++frame) stage.RunFrame();
    const auto allocations = static_cast<double>(AllocationCount() - before);
    a_bench.Report(subject, "allocations in 60 frames", allocations, "", Bench::Target::AtMost(0));
}
