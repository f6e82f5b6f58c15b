/*
 * Passes a click on a node inside a list to the CenterOnChild above it.
 */
#include "engine/widgets/CenterOnClick.h"

#include "engine/core/Node.h"
#include "engine/input/HitArea.h"
#include "engine/widgets/CenterOnChild.h"

namespace engine {

void CenterOnClick::OnCreate() {
    HitArea::On(*GetNode());
}

void CenterOnClick::OnClick() {
    // Climbs until the parent has a CenterOnChild, so a click deep inside a row still centres the
    // whole row. With none above, the click does nothing.
    for (Node* row = GetNode(); row->Parent(); row = row->Parent()) {
        if (auto* centering = row->Parent()->Get<CenterOnChild>()) return centering->CenterOn(row);
    }
}

}  // namespace engine
