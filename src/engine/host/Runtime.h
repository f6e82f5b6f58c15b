#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// One run of the game: sets the run's state up, runs its frames in the fixed order, and resets everything after.
/// Only one exists at a time.
class Runtime {
public:
    struct Options {
        std::vector<std::string> m_assetFolders;  ///< Later ones lie over earlier ones.
        std::string m_profileFolder;              ///< Empty for the user's own.
        std::uint64_t m_seed = 0;
        bool m_opensDesktop = false;  ///< Links and shares really go to the desktop.
    };

    explicit Runtime(const Options& a_options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Asks for the scene that `firstScene` of the settings names.
    void LoadFirstScene();
    /// `a_draw` is called at the drawing point of the frame; without it nothing is drawn.
    void RunFrame(double a_seconds, const std::function<void()>& a_draw = {});
    void SetPaused(bool a_isPaused);
    /// Tells every component that the player is leaving.
    void Quit();
    /// Gives the free pages of the heap back to the system. Worth it where much has just been freed, as between scenes:
    /// the heap keeps what is freed below its top for reuse.
    static void ReturnFreeMemory();

private:
    void EndFrame();

    /// A scene was built under the black of a change, and its first steps and updates are still to come.
    bool m_isFirstUpdateDue = false;
};

}  // namespace engine
