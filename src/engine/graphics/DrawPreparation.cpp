/*
 * Keeps a budget of upload bytes and glyphs for each frame and records whether anything was left
 * out. BeginFrame resets the counts, TakeBytes and TakeGlyph spend them, and EndFrame publishes
 * the result for WasLastFrameWhole. PrepareWaiting spends what is left on the waiting textures,
 * and has to run before EndFrame for its mark to count.
 */
#include "engine/graphics/DrawPreparation.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/RunLocal.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

struct State {
    bool m_isLimited = false;
    std::int64_t m_withheldFrame = -1;
    std::size_t m_byteShare = 0;
    int m_glyphShare = 0;
    bool m_isWhole = true;
    bool m_wasWhole = true;
    std::size_t m_bytes = 0;
    int m_glyphs = 0;
    std::int64_t m_lastFrame = -1;
    std::int64_t m_lastPassedFrame = -1;

    ~State();
};

/// The textures to prepare ahead, in the order given. Apart from the run's state, which a texture may outlive.
std::vector<Texture*>& Waiting() {
    // Never deleted, so that a texture destroyed at program exit can still call Forget.
    static auto* s_waiting = new std::vector<Texture*>();
    return *s_waiting;
}

State::~State() {
    // The list outlives the run, so it is emptied here to keep one run's textures out of the next.
    Waiting().clear();
}

State& Current() {
    return RunLocal<State>();
}

/// Counts the work in, or marks the frame as incomplete.
template <class T>
bool Take(T& a_spent, T a_amount, T a_share) {
    State& state = Current();
    // The first piece passes whatever its size, or one larger than the share would wait for ever.
    // With a share of 3 MB, after 2 MB a piece of 2 is refused but one of 1 still passes, as a
    // refusal spends nothing.
    if (!state.m_isLimited || a_spent == 0 || a_spent + a_amount <= a_share) {
        a_spent += a_amount;
        return true;
    }
    state.m_isWhole = false;
    return false;
}

}  // namespace

void DrawPreparation::Limit(std::size_t a_bytesPerFrame, int a_glyphsPerFrame) {
    State& state = Current();
    state.m_isLimited = true;
    state.m_byteShare = a_bytesPerFrame;
    state.m_glyphShare = a_glyphsPerFrame;
}

void DrawPreparation::Lift() {
    Current().m_isLimited = false;
    Waiting().clear();
}

void DrawPreparation::WithholdThisFrame() {
    Current().m_withheldFrame = Clock::Frame();
}

bool DrawPreparation::IsWithheld() {
    return Current().m_withheldFrame == Clock::Frame();
}

bool DrawPreparation::IsLimited() {
    return Current().m_isLimited;
}

void DrawPreparation::BeginFrame() {
    State& state = Current();
    // A withheld frame starts as not whole, so a scene waiting for a whole one does not take the
    // black frame for it.
    state.m_isWhole = !IsWithheld();
    state.m_bytes = 0;
    state.m_glyphs = 0;
}

void DrawPreparation::EndFrame() {
    State& state = Current();
    state.m_wasWhole = state.m_isWhole;
    state.m_lastFrame = Clock::Frame();
}

void DrawPreparation::PassOverThisFrame() {
    Current().m_lastPassedFrame = Clock::Frame();
}

bool DrawPreparation::IsDrawing() {
    const State& state = Current();
    // At frame 10, one drawn or passed over at 8 counts and one at 7 does not.
    return std::max(state.m_lastFrame, state.m_lastPassedFrame) >= Clock::Frame() - 2;
}

bool DrawPreparation::TakeBytes(std::size_t a_bytes) {
    return Take(Current().m_bytes, a_bytes, Current().m_byteShare);
}

bool DrawPreparation::TakeGlyph() {
    return Take(Current().m_glyphs, 1, Current().m_glyphShare);
}

bool DrawPreparation::PrepareAhead(const std::vector<Texture*>& a_textures) {
    std::vector<Texture*>& waiting = Waiting();
    for (Texture* texture : a_textures) {
        if (!texture->IsDrawable() && std::ranges::find(waiting, texture) == waiting.end()) waiting.push_back(texture);
    }
    return !waiting.empty();
}

void DrawPreparation::PrepareWaiting() {
    State& state = Current();
    std::vector<Texture*>& waiting = Waiting();
    if (!state.m_isLimited) return waiting.clear();
    // Prepare takes from the share, and marks the frame as not whole when it is spent.
    const auto ready = std::ranges::find_if_not(
        waiting, [](Texture* a_texture) { return a_texture->IsDrawable() || a_texture->Prepare(); });
    // The search stops at the first texture that does not become ready, so those behind it wait
    // too and the order holds.
    waiting.erase(waiting.begin(), ready);
    if (!waiting.empty()) state.m_isWhole = false;
}

void DrawPreparation::Forget(const Texture* a_texture) {
    std::erase(Waiting(), a_texture);
}

bool DrawPreparation::WasLastFrameWhole() {
    return Current().m_wasWhole;
}

std::int64_t DrawPreparation::LastFrameDrawn() {
    return Current().m_lastFrame;
}

}  // namespace engine
