#pragma once

#include <functional>
#include <vector>
#include "ui/controls/KVO_UIObject.h"

/// Base of everything that reacts to clicks. It runs at most one handler task at a time.
class KVO_UIControl : public KVO_UIObject {
public:
    /// Write `[this] { return CoSomething(); }`: the lambda itself must not be a coroutine.
    using Process = std::function<Task()>;
    using ProcessParam = std::function<Task(int)>;

    /// Dropped while this control's last handler still runs.
    void StartProcess(Process a_handler);
    void StartProcess(ProcessParam a_handler, int a_param);
    bool IsProcessing() const { return m_processing; }

    /// Whether a handler runs on a control at or below the root; anywhere, for null.
    static bool IsAnyProcessing(const Node* a_root = nullptr);
    /// The control whose handler started last, until that handler ends.
    static KVO_UIControl* GetProcessingControl();

    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    Task CoProcess(Process a_handler);
    void EndProcess();

    static inline RunStatic<std::vector<KVO_UIControl*>> s_controlList;
    static inline RunStatic<KVO_UIControl*> s_processingControl;
    bool m_processing = false;
};
