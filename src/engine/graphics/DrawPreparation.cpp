#include "engine/graphics/DrawPreparation.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/RunLocal.h"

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
};

State& Current() {
    return RunLocal<State>();
}

/// Counts the work in, or marks the frame as incomplete.
template <class T>
bool Take(T& a_spent, T a_amount, T a_share) {
    State& state = Current();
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
    return std::max(state.m_lastFrame, state.m_lastPassedFrame) >= Clock::Frame() - 2;
}

bool DrawPreparation::TakeBytes(std::size_t a_bytes) {
    return Take(Current().m_bytes, a_bytes, Current().m_byteShare);
}

bool DrawPreparation::TakeGlyph() {
    return Take(Current().m_glyphs, 1, Current().m_glyphShare);
}

bool DrawPreparation::WasLastFrameWhole() {
    return Current().m_wasWhole;
}

std::int64_t DrawPreparation::LastFrameDrawn() {
    return Current().m_lastFrame;
}

}  // namespace engine
