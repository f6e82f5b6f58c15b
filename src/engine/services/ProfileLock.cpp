#include "engine/services/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

ProfileLock::~ProfileLock() {
    Release();
}

bool ProfileLock::Acquire(const std::filesystem::path& a_folder) {
    Release();
    std::error_code ignored;
    std::filesystem::create_directories(a_folder, ignored);
    // Not inherited, or a browser that the game opened would keep the profile locked.
    m_descriptor = open(a_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_descriptor < 0 || flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void ProfileLock::Release() {
    if (m_descriptor >= 0) close(m_descriptor);
    m_descriptor = -1;
}

}  // namespace engine
