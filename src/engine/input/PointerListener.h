#pragma once

namespace engine {

/// What a component inherits to hear about the pointer on its node's hit area.
///
/// Every enabled listener on the node is told. The receiver of taps that hit no widget hears `OnPress` and `OnClick`.
class PointerListener {
public:
    /// The press, and later its release, wherever the pointer has gone by then.
    virtual void OnPress(bool /*a_isDown*/) {}
    /// After the release, when the pointer is still on the area and nothing was dragged.
    virtual void OnClick() {}
    /// False while a press and a click would do nothing here, as on a button that is not interactable. The area
    /// still catches the pointer; only what surveys the screen for a player asks this.
    virtual bool AnswersTaps() const { return true; }

    /// The held pointer came onto the area from elsewhere.
    virtual void OnDragOver() {}
    /// The held pointer left the area, or began to drag the list that the area lies in.
    virtual void OnDragOut() {}

    /// A press grabs the nearest node, from the pressed one upwards, with a listener that answers true.
    virtual bool TakesDrags() const { return false; }
    /// To the grabbed node: at the press, and last of all after the release.
    virtual void OnGrab(bool /*a_isHeld*/) {}
    /// To the grabbed node, once the pointer has moved further than a tap may drift.
    virtual void OnDragStart() {}
    /// Every frame of the drag, moved or not. `PointerRouter::PointerIn` tells where the pointer is.
    virtual void OnDrag() {}
    virtual void OnDragEnd() {}

protected:
    ~PointerListener() = default;
};

}  // namespace engine
