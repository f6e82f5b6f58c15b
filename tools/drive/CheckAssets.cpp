#include "drive/CheckAssets.h"

#include <optional>

#include "drive/Driver.h"
#include "drive/GameAccess.h"
#include "engine/host/AssetCheck.h"

std::set<std::string> CheckAssets(const std::vector<std::string>& a_overlays) {
    Driver::Options options;
    options.m_overlays = a_overlays;
    std::optional<Driver> driver;
    try {
        driver.emplace(options);  // It runs no frame, so no scene loads.
    } catch (const engine::FileFault& fault) {
        // A file that the game needs in order to start, such as the settings: nothing more can be checked.
        return {fault.what()};
    }

    engine::AssetCheck check;
    check.Try([&] { GameAccess::CheckAssets(check); });
    std::set<std::string> faults = check.Run();
    for (const std::string& error : driver->Logged().TakeErrors()) faults.insert(error);
    return faults;
}
