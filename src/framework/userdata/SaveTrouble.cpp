/*
 * Picks the one message that says how the save fell short, and shows it at most once a run. How
 * the store was opened comes first; the count of mended values decides only when it was read
 * normally.
 */
#include "framework/userdata/SaveTrouble.h"

#include "engine/core/RunLocal.h"
#include "engine/services/Preferences.h"
#include "framework/commands/Question.h"
#include "framework/userdata/SavedValue.h"

using engine::Preferences;

namespace {

engine::RunStatic<bool> s_isTold{false};

}  // namespace

std::string_view SaveTrouble::MessageKey() {
    switch (Preferences::Instance().HowOpened()) {
        case Preferences::Opening::KeptAside: return "TXT_SAVE_TROUBLE_KEPT_ASIDE";
        case Preferences::Opening::LeftUnread: return "TXT_SAVE_TROUBLE_LEFT_UNREAD";
        case Preferences::Opening::Read: break;
    }
    return SavedValue::MendedCount() > 0 ? "TXT_SAVE_TROUBLE_MENDED" : "";
}

engine::Task SaveTrouble::CoTellOnce() {
    const std::string_view key = MessageKey();
    // The key is tested first, so a call with nothing to tell leaves the flag unset and a later
    // call can still show a notice.
    if (key.empty() || std::exchange(*s_isTold, true)) co_return;
    Question notice{.m_title = "TXT_SAVE_TROUBLE_TITLE", .m_message = std::string(key), .m_yes = "TXT_UI_OK"};
    co_await notice.CoAlert();
}
