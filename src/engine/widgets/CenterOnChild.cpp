/*
 * Leaves the movement to the ScrollView above its node: it asks the view which child is centred
 * and passes on requests to centre another, with its own spring strength.
 */
#include "engine/widgets/CenterOnChild.h"

#include "engine/core/Node.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

void CenterOnChild::Describe(Fields<CenterOnChild>& a_fields) {
    a_fields.Add("springStrength", &CenterOnChild::m_springStrength);
}

Node* CenterOnChild::Centered() const {
    const ScrollView* view = View();
    if (!view) return nullptr;
    // A spring under way wins over the middle child, so the answer is already the destination
    // while the content still moves.
    Node* target = view->SpringTarget();
    return target ? target : view->MiddleChild();
}

void CenterOnChild::CenterOn(Node* a_child) {
    if (ScrollView* view = View(); view && a_child) view->SpringTo(*a_child, m_springStrength);
}

void CenterOnChild::OnCheck() {
    if (!View() || View()->Content() != GetNode()) {
        throw DataError(Origin(), "a CenterOnChild belongs on the content node of a ScrollView");
    }
}

ScrollView* CenterOnChild::View() const {
    return GetNode()->GetAbove<ScrollView>();
}

}  // namespace engine
