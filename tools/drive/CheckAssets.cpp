#include "drive/CheckAssets.h"

#include "drive/Driver.h"
#include "drive/GameAccess.h"
#include "engine/host/AssetCheck.h"

std::set<std::string> CheckAssets(const std::vector<std::string>& a_overlays) {
    Driver::Options options;
    options.m_overlays = a_overlays;
    Driver driver(options);  // It runs no frame, so no scene loads.

    engine::AssetCheck check;
    check.Try([&] { GameAccess::CheckAssets(check); });
    std::set<std::string> faults = check.Run();
    for (const std::string& error : driver.Logged().TakeErrors()) faults.insert(error);
    return faults;
}
