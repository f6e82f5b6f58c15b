#pragma once

#include <vector>
#include "ui/controls/KVO_UIObject.h"

/// The banner that ends a play: one animated object for success and one for failure.
class KVO_UIIssue : public KVO_UIObject {
public:
    enum class Type { Success, Failure };

    static void Describe(Fields<KVO_UIIssue>& a_fields);

    void Active(Type a_type);
    void Deactive(Type a_type);
    void Deactive();
    bool IsActive() const;
    /// Ends with the banner's animation; the banner stays.
    Task CoOpen(Type a_type);
    Task CoWait(Type a_type);

    void OnCreate() override { Deactive(); }

private:
    engine::Animator& Kind(Type a_type) const;

    std::vector<Ref<engine::Animator>> m_issueList;
};
