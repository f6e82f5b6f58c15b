#pragma once

#include <string>

#include "engine/core/Task.h"

/// Something to ask or tell the player in the shared pop-up. Each text is a key, or else is shown as it is.
struct Question {
    /// The usual four keys: the stem followed by _TITLE, _MESSAGE, _YES and _NO.
    static Question FromStem(const std::string& a_stem);

    /// Opens the pop-up and waits until it has closed. The question must outlive the wait.
    engine::Task CoAsk();
    /// The same after the notice sound.
    engine::Task CoAlert();

    std::string m_title;
    std::string m_message;
    std::string m_yes;
    /// Empty for a pop-up with one button.
    std::string m_no{};
    /// The asker looks after the input block itself.
    bool m_leavesBlockAlone = false;
    /// The answer.
    bool m_isYes = false;
};
