#include "engine/graphics/BlurEffect.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Screen.h"

namespace engine {
namespace {

/// Reference pixels between samples, for each unit of blur size.
constexpr float kStepPerSize = 1.6f;

}  // namespace

void BlurEffect::Describe(Fields<BlurEffect>& a_fields) {
    a_fields.Add("blurSize", &BlurEffect::m_blurSize);
}

void BlurEffect::Apply(EffectPass& a_pass) {
    // Halving twice averages every pixel; one step down would skip some, and thin lines would shimmer.
    m_half.Resize(a_pass.Source().Size() / 2);
    m_quarter.Resize(m_half.Size() / 2);
    m_blurredAcross.Resize(m_quarter.Size());
    a_pass.Draw(a_pass.Source(), m_half);
    a_pass.Draw(m_half, m_quarter);

    const Vec2 step = m_blurSize * kStepPerSize / Screen::Size();
    m_shading.SetVector("_Step", {step.x, 0, 0, 0});
    a_pass.Draw(m_quarter, m_blurredAcross, &m_shading);
    m_shading.SetVector("_Step", {0, step.y, 0, 0});
    a_pass.Draw(m_blurredAcross, m_quarter, &m_shading);
    a_pass.Output(m_quarter);
}

}  // namespace engine
