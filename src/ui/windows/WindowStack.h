#pragma once

#include <vector>
#include "framework/Prelude.h"

class KVO_UICommon;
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
        Ref<KVO_UIWindow> m_window;
        Ref<Node> m_tempFallThrough;
        bool m_isDimming = false;
        bool m_isBlocking = false;
    };

    std::vector<Entry>::iterator Find(const KVO_UIWindow& a_window);
    void Dim(Entry& a_entry);
    void GiveBackTaps(const Entry& a_removed, const Node* a_node);
    void GiveBackBlock();
    void Restack();

    std::vector<Entry> m_entries;
    Ref<KVO_UICommon> m_shared;
    bool m_isBlockRaisedByWindow = false;
};
