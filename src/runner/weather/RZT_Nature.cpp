/*
 * Stops its particle emitter when End is called, by name or from code.
 */
#include "runner/weather/RZT_Nature.h"

#include "engine/graphics/ParticleEmitter.h"

void RZT_Nature::Describe(Fields<RZT_Nature>& a_fields) {
    a_fields.Add("m_ps", &RZT_Nature::m_ps).Required();
    a_fields.Method("End", &RZT_Nature::End);
}

void RZT_Nature::End() {
    m_ps->Stop();
}
