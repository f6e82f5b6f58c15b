#pragma once

#include <vector>
#include "engine/core/Ref.h"

namespace engine {
class Node;
}  // namespace engine

class KVO_UIWindow;

/// The open windows, and what each has borrowed: the dimming, the input block and the taps that hit no widget.
/// Windows may close in any order, and each gives back only what it took.
class WindowStack {
public:
    static WindowStack& Shared();

    /// For a window that is on the stack already, this only takes what it lacks.
    void Push(KVO_UIWindow& a_window);
    /// The screen brightens when no other window dims it.
    void Undim(const KVO_UIWindow& a_window);
    void Remove(const KVO_UIWindow& a_window);
    /// The window opened last, or null.
    KVO_UIWindow* Top() const;

    /// From now on a raised block belongs to whoever raises it next.
    void OnBlockLowered() { m_isBlockRaisedByWindow = false; }

private:
    struct Entry {
        engine::Ref<KVO_UIWindow> m_window;
        engine::Ref<engine::Node> m_tempFallThrough;
        bool m_isDimming = false;
        bool m_isBlocking = false;
    };

    std::vector<Entry>::iterator Find(const KVO_UIWindow& a_window);
    void Dim(Entry& a_entry);
    void GiveBackTaps(const Entry& a_removed, const engine::Node* a_node);
    void GiveBackBlock();
    void Restack();

    std::vector<Entry> m_entries;
    bool m_isBlockRaisedByWindow = false;
};
