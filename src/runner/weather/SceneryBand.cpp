/*
 * Keeps a tiled sprite at the camera's x and scrolls its picture by the distance travelled,
 * counted in tiles.
 */
#include "runner/weather/SceneryBand.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "framework/util/KVO_TransformExtensions.h"
#include "runner/hub/RZT_VelkorSystem.h"

void SceneryBand::Describe(Fields<SceneryBand>& a_fields) {
    a_fields.Add("m_sprite", &SceneryBand::m_sprite).Required();
    a_fields.Add("m_drift", &SceneryBand::m_drift);
}

void SceneryBand::OnLateUpdate() {
    const float x = RZT_VelkorSystem::StageCamera()->GetNode()->WorldPosition().x;
    KVO_TransformExtensions::SetPositionX(GetNode(), x);
    // A sprite 10 wide at scale 2 with 4 tiles has tiles 5 wide, so a camera at 15 scrolls 3
    // tiles.
    const float tileWidth = m_sprite->Size().x * m_sprite->GetNode()->WorldScale().x / m_sprite->Tiles().x;
    m_sprite->SetScroll({x / tileWidth + m_drift * Clock::SceneTime(), 0});
}
