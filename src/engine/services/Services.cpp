/*
 * Claims the profile folder, then points the folders, the preferences and the ranking at it. The
 * ranking comes after the preferences because how they opened decides whether it may touch the
 * shared file.
 */
#include "engine/services/Services.h"

#include <stdexcept>

#include "engine/core/RunLocal.h"
#include "engine/services/Desktop.h"
#include "engine/services/Folders.h"
#include "engine/services/Preferences.h"
#include "engine/services/ProfileLock.h"
#include "engine/services/Ranking.h"

namespace engine {

ProfileInUse::ProfileInUse(const std::filesystem::path& a_profile)
    : std::runtime_error("The game is already running with the profile " + a_profile.string() + "."),
      m_profile(a_profile) {}

void OpenServices(const ServiceOptions& a_options) {
    const Folders folders = a_options.m_profile.empty() ? Folders::ForUser() : Folders::Inside(a_options.m_profile);
    // The lock lives in RunLocal, since a local variable would release the folder on return.
    if (!RunLocal<ProfileLock>().Acquire(folders.m_profile)) {
        throw ProfileInUse(folders.m_profile);
    }
    // Set only once the lock is held, so a refused run leaves the shared folders unchanged.
    Folders::Instance() = folders;

    const std::filesystem::path saveFile = folders.m_profile / "save.db";
    Preferences::Instance().Open(saveFile);
    // One file holds both, so the boards leave alone a file that the preferences could not read.
    if (Preferences::Instance().HowOpened() == Preferences::Opening::LeftUnread) {
        Ranking::Instance().LeaveAlone(saveFile);
    } else {
        Ranking::Instance().Open(saveFile);
    }
    if (a_options.m_opensDesktop) Desktop::Instance().SetOpener("xdg-open");
}

}  // namespace engine
