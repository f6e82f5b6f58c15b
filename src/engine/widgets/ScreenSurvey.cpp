#include "engine/widgets/ScreenSurvey.h"

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SortGroup.h"
#include "engine/input/HitArea.h"
#include "engine/input/PointerListener.h"
#include "engine/input/PointerRouter.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

// A partly covered area is probed at this many points each way.
constexpr int kProbes = 7;

/// The part of a node's rectangle that the camera shows, on the screen.
std::optional<Rect> ShownPart(const Camera& a_camera, const Node& a_node, const Rect& a_rect) {
    Rect shown = a_camera.ScreenBounds(a_node, a_rect);
    const auto cutTo = [&shown](const Rect& a_window) {
        shown = Rect::FromCorners(glm::max(shown.m_min, a_window.m_min), glm::min(shown.Max(), a_window.Max()));
    };
    cutTo(a_camera.ScreenRect());
    for (const Node* node = &a_node; node; node = node->Parent()) {
        const SortGroup* group = node->Get<SortGroup>();
        if (group && group->IsEnabled() && group->Clip()) cutTo(a_camera.ScreenBounds(*node, *group->Clip()));
    }
    return shown.m_size.x > 0 && shown.m_size.y > 0 ? std::optional(shown) : std::nullopt;
}

/// A tap on the area reaches something that acts on it. An area with no listener at all stays in the survey as it
/// is, but one whose every listener is switched off, or declines taps as a disabled button does, is dead to a finger.
bool AnswersTaps(const Node& a_node) {
    bool hasListener = false;
    for (const auto& component : a_node.Components()) {
        const auto* listener = dynamic_cast<const PointerListener*>(component.get());
        if (!listener) continue;
        if (component->IsLive() && listener->AnswersTaps()) return true;
        hasListener = true;
    }
    return !hasListener;
}

std::optional<Vec2> UncoveredPoint(const HitArea& a_area, const Rect& a_rect) {
    const PointerRouter& router = PointerRouter::Shared();
    if (router.AreaAt(a_rect.Center()) == &a_area) return a_rect.Center();
    for (int probe = 0; probe < kProbes * kProbes; ++probe) {
        const Vec2 point =
            a_rect.m_min + a_rect.m_size * (Vec2(probe % kProbes, probe / kProbes) + 0.5f) / Vec2(kProbes);
        if (router.AreaAt(point) == &a_area) return point;
    }
    return std::nullopt;
}

}  // namespace

std::vector<ScreenSurvey::Tappable> ScreenSurvey::Tappables() {
    std::vector<Tappable> tappables;
    if (!PointerRouter::Shared().IsEnabled()) return tappables;
    for (const HitArea* area : TheWorld().FindAll<HitArea>()) {
        const Camera* camera = area->TouchCamera();
        if (!camera || area->PassesTapOn() || !AnswersTaps(*area->GetNode())) continue;
        const std::optional<Rect> rect = ShownPart(*camera, *area->GetNode(), area->LocalRect());
        const std::optional<Vec2> point = rect ? UncoveredPoint(*area, *rect) : std::nullopt;
        if (point) tappables.push_back({area->GetNode(), *rect, *point});
    }
    return tappables;
}

std::vector<ScreenSurvey::Text> ScreenSurvey::Texts() {
    std::vector<Text> texts;
    for (const Label* label : TheWorld().FindAll<Label>()) {
        Node* node = label->GetNode();
        const Camera* camera = Camera::For(*node);
        if (!camera || !label->IsLive() || label->GetColor().a * node->WorldAlpha() <= 0) continue;
        if (ShownPart(*camera, *node, label->TextRect())) texts.push_back({node, label->Text(), label->Fits()});
    }
    return texts;
}

}  // namespace engine
