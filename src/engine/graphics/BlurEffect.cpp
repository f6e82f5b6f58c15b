#include "engine/graphics/BlurEffect.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Screen.h"

namespace engine {
namespace {

/// The work is done on a picture this many times smaller each way.
constexpr int kShrink = 4;
/// Reference pixels between samples, for each unit of blur size.
constexpr float kStepPerSize = 1.8f;

}  // namespace

void BlurEffect::Describe(Fields<BlurEffect>& a_fields) {
    a_fields.Add("blurSize", &BlurEffect::m_blurSize);
}

void BlurEffect::Apply(EffectPass& a_pass) {
    m_small.Resize(a_pass.Source().Size() / kShrink);
    m_halfBlurred.Resize(m_small.Size());
    const Vec2 step = m_blurSize * kStepPerSize / Screen::Size();
    m_shading.SetVector("_Step", {step.x, 0, 0, 0});
    a_pass.Draw(a_pass.Source(), m_halfBlurred, &m_shading);
    m_shading.SetVector("_Step", {0, step.y, 0, 0});
    a_pass.Draw(m_halfBlurred, m_small, &m_shading);
    a_pass.Output(m_small);
}

}  // namespace engine
