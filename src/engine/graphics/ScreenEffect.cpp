/*
 * Carries out an effect's drawing requests by covering a target with a picture through the batch:
 * another buffer, or the pass's own output.
 */
#include "engine/graphics/ScreenEffect.h"

#include "engine/graphics/Batch.h"
#include "engine/graphics/RenderTexture.h"

namespace engine {

void EffectPass::Draw(RenderTexture& a_from, RenderTexture& a_to, const Shading* a_shading, Sampling a_sampling) {
    // Set anew on each call, so that a picture read by several passes is sampled as each of them
    // asks.
    a_from.SetShownTexelForPixel(a_sampling == Sampling::TexelForPixel);
    m_batch.Cover(a_to.AsSurface(), a_from, a_shading, false);
}

void EffectPass::Overlay(RenderTexture& a_from, RenderTexture& a_to, const Shading* a_shading, Sampling a_sampling) {
    a_from.SetShownTexelForPixel(a_sampling == Sampling::TexelForPixel);
    m_batch.Cover(a_to.AsSurface(), a_from, a_shading, true);
}

void EffectPass::Output(RenderTexture& a_from, const Shading* a_shading, Sampling a_sampling) {
    a_from.SetShownTexelForPixel(a_sampling == Sampling::TexelForPixel);
    m_batch.Cover(m_output, a_from, a_shading, false);
    // Tells HasOutput that the source is no longer the result.
    m_hasOutput = true;
}

}  // namespace engine
