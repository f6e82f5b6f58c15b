/*
 * Lends the dimming, the input block and stray taps to windows as they open and takes them back as
 * they close. Push and Remove both end in Restack, which works out the sort orders anew from the
 * entries, so no order is stored. Dim fetches the shared UI, and the steps that need it are
 * skipped while there is none.
 */
#include "ui/windows/WindowStack.h"

#include <algorithm>

#include "engine/graphics/SortGroup.h"
#include "engine/input/PointerRouter.h"
#include "framework/effects/KVO_CameraFilter.h"
#include "framework/root/KVO_System.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/InputBlock.h"
#include "ui/windows/KVO_UIWindow.h"

namespace {

/// Above the header. Each window lies two above the last, which leaves room for the input block between them.
constexpr int kFirstOrder = 300;
constexpr int kOrderStep = 2;

}  // namespace

WindowStack& WindowStack::Shared() {
    return RunLocal<WindowStack>();
}

void WindowStack::Push(KVO_UIWindow& a_window) {
    auto entry = Find(a_window);
    if (entry == m_entries.end()) {
        // The receiver in force is saved before the new window replaces it. A window pushed again
        // keeps its place and its saved receiver, or it could become its own fallback.
        entry = m_entries.insert(entry, Entry{&a_window, PointerRouter::Shared().TapReceiver()});
        PointerRouter::Shared().SetTapReceiver(a_window.GetNode());
    }
    if (a_window.IsEnableFilter()) Dim(*entry);
    Restack();
}

void WindowStack::Dim(Entry& a_entry) {
    m_shared = KVO_System::UICommon();
    if (!m_shared) return;
    a_entry.m_isDimming = true;
    m_shared->FilterCamera()->Activate(KVO_CameraFilter::Type::HalfBlack);
    if (!a_entry.m_window->IsCollisionChange()) return;
    a_entry.m_isBlocking = true;
    // A block that is up already is not claimed: the entry counts as blocking, but the ownership
    // flag stays as it was.
    if (m_shared->CollisionBlock()->IsActive()) return;
    m_shared->CollisionBlock()->SetActive(true);
    m_isBlockRaisedByWindow = true;
}

void WindowStack::Undim(const KVO_UIWindow& a_window) {
    const auto entry = Find(a_window);
    // Clearing the flag here makes a second call do nothing, so Remove can follow an earlier
    // Undim.
    if (entry == m_entries.end() || !std::exchange(entry->m_isDimming, false)) return;
    if (m_shared && std::ranges::none_of(m_entries, &Entry::m_isDimming)) m_shared->FilterCamera()->Deactivate();
}

void WindowStack::Remove(const KVO_UIWindow& a_window) {
    Undim(a_window);
    const auto entry = Find(a_window);
    if (entry == m_entries.end()) return;
    // A copy, as erasing destroys the entry while its saved receiver and flags are still needed.
    const Entry removed = *entry;
    m_entries.erase(entry);
    GiveBackTaps(removed, a_window.GetNode());
    // A window that gave up the block before closing leaves it for the next window to lower.
    if (removed.m_isBlocking && a_window.IsCollisionChange()) GiveBackBlock();
    Restack();
}

void WindowStack::GiveBackTaps(const Entry& a_removed, const Node* a_node) {
    if (PointerRouter::Shared().TapReceiver() == a_node)
        PointerRouter::Shared().SetTapReceiver(a_removed.m_tempFallThrough);
    // Mends the chain when windows close out of order: if B saved A and A saved the root, closing
    // A leaves B with the root.
    for (Entry& entry : m_entries) {
        if (entry.m_tempFallThrough == a_node) entry.m_tempFallThrough = a_removed.m_tempFallThrough;
    }
}

void WindowStack::GiveBackBlock() {
    if (!m_shared || !m_isBlockRaisedByWindow || std::ranges::any_of(m_entries, &Entry::m_isBlocking)) return;
    m_shared->CollisionBlock()->SetActive(false);
}

void WindowStack::Restack() {
    int order = kFirstOrder;
    int modalCount = 0;
    for (const Entry& entry : m_entries) {
        if (!entry.m_window->IsEnableFilter()) continue;
        // Two filtered windows get 300 and 302, and the block goes to 301, just under the upper
        // one.
        order = kFirstOrder + kOrderStep * modalCount++;
        if (SortGroup* group = entry.m_window->GetNode()->Get<SortGroup>()) group->SetOrder(order);
    }
    if (!m_shared) return;
    InputBlock* block = m_shared->CollisionBlock()->Get<InputBlock>();
    if (modalCount > 1) {
        block->Lift(order - 1);
    } else {
        block->Settle();
    }
}

KVO_UIWindow* WindowStack::Top() const {
    return m_entries.empty() ? nullptr : m_entries.back().m_window.Ptr();
}

std::vector<WindowStack::Entry>::iterator WindowStack::Find(const KVO_UIWindow& a_window) {
    return std::ranges::find_if(m_entries, [&](const Entry& a_entry) { return a_entry.m_window == &a_window; });
}
