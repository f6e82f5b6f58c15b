// The commands that talk to the device: pictures, links, resolution, frame rate and speed.

#include <fmt/chrono.h>

#include "engine/core/Core.h"
#include "engine/core/OffFrame.h"
#include "engine/graphics/Screen.h"
#include "engine/services/Desktop.h"
#include "engine/services/Folders.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/device/KVO_StorageCapaticy.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/util/KVO_DateTime.h"
#include "framework/util/ParseNumber.h"

using namespace engine;

namespace {

std::filesystem::path ShareImagePath() {
    return Folders::Instance().m_cache / KVO_GlobalCommand::SHARE_DIRECTORY_NAME / KVO_GlobalCommand::SHARE_FILE_NAME;
}

/// Off the game's thread: touches only its arguments. A full disk keeps the last picture and says nothing.
std::string EncodeAndWrite(const Image& a_picture, const std::filesystem::path& a_file, std::int64_t a_freeBytes) {
    const std::vector<std::uint8_t> png = a_picture.EncodePng();
    if (a_freeBytes - KVO_StorageCapaticy::SAFETY_PHOTO_SAVE < std::ssize(png)) return {};
    const std::error_code error = ReplaceFileQuietly(a_file, png);
    return error ? fmt::format("Cannot write {} ({}).", a_file.string(), error.message()) : std::string();
}

}  // namespace

Task KVO_GlobalCommand::CoShareImageCapture() {
    Screen::KeepNextFrame();
    co_await EndOfFrame();
    FinishShareImage();
    // Encoding takes several frames' time, and a write can wait long on a busy disk; the capture is the one part that
    // needs the game's thread. Shared, the picture is not copied on its way to the other thread.
    auto picture = std::make_shared<const Image>(Screen::Capture());
    m_shareEncoding = std::make_shared<ShareWriting>(
        [picture, file = ShareImagePath(), freeBytes = KVO_StorageCapaticy::GetCapacity()] {
            return EncodeAndWrite(*picture, file, freeBytes);
        });
    StartTask(CoFinishShareImage());
}

Task KVO_GlobalCommand::CoWaitShareImage() {
    co_await WaitUntil([&] { return !m_shareEncoding; });
}

Task KVO_GlobalCommand::CoFinishShareImage() {
    co_await WaitUntil([&] { return !m_shareEncoding || m_shareEncoding->IsDone(); });
    FinishShareImage();
}

void KVO_GlobalCommand::FinishShareImage() {
    if (!m_shareEncoding) return;
    if (const std::string problem = std::exchange(m_shareEncoding, nullptr)->Take(); !problem.empty()) {
        Log::Error("{}", problem);
    }
}

bool KVO_GlobalCommand::WriteShareTexture(std::span<const std::uint8_t> a_pngBytes) {
    return KVO_StorageCapaticy::IsEnoughSavePhoto(static_cast<int>(a_pngBytes.size())) &&
           ReplaceFile(ShareImagePath(), a_pngBytes);
}

void KVO_GlobalCommand::Share() {
    FinishShareImage();
    Desktop::Instance().Share("", KVO_System::Localize()->GetText("TXT_UI_HASH_TAG"), ShareImagePath());
}

Task KVO_GlobalCommand::CoScreenShot() {
    Screen::KeepNextFrame();
    co_await EndOfFrame();
    const std::string name = fmt::format("{:%Y%m%d%H%M%S}.png", KVO_DateTime::ToLocal(KVO_DateTime::Now()));
    const std::vector<std::uint8_t> png = Screen::Capture().EncodePng();
    // A pictures folder that cannot be written to must not cost the player the picture.
    for (const std::filesystem::path& folder : {Folders::Instance().m_pictures, Folders::Instance().m_profile}) {
        const std::filesystem::path file = folder / name;
        if (!ReplaceFile(file, png)) continue;
        Log::Info("Screenshot: {}", file.string());
        co_return;
    }
}

void KVO_GlobalCommand::SetResolutionRate(float a_rate) {
    const KVO_System* root = KVO_System::Instance();
    if (!std::isfinite(a_rate) || root->DefaultScreenWidth() == 0) return;
    const float width = Lerp(0.0f, static_cast<float>(root->DefaultScreenWidth()), a_rate);
    // Multiplying first keeps the full rate from coming out one row short.
    const float height =
        static_cast<float>(root->DefaultScreenHeight()) * width / static_cast<float>(root->DefaultScreenWidth());
    if (width >= 1 && height >= 1) Screen::SetResolution(static_cast<int>(width), static_cast<int>(height));
}

void KVO_GlobalCommand::SetFrameRateIndex(int a_index) {
    const std::vector<int>& rates = KVO_System::Parameter()->SystemParam().frameRate;
    if (a_index >= 0 && a_index < std::ssize(rates)) Clock::SetTargetFrameRate(rates[a_index]);
}

void KVO_GlobalCommand::ExecShare(const Tokens&) {
    Share();
}

void KVO_GlobalCommand::ExecScreenShot(const Tokens&) {
    StartTask(CoScreenShot());
}

void KVO_GlobalCommand::ExecOpenURL(const Tokens& a_tokens) {
    Desktop::Instance().OpenLink(a_tokens[1]);
}

void KVO_GlobalCommand::ExecResolution(const Tokens& a_tokens) {
    if (const auto rate = ParseNumber<float>(a_tokens[1])) SetResolutionRate(*rate);
}

void KVO_GlobalCommand::ExecFrameRate(const Tokens& a_tokens) {
    if (const auto index = ParseNumber<int>(a_tokens[1])) SetFrameRateIndex(*index);
}

void KVO_GlobalCommand::ExecSlomo(const Tokens& a_tokens) {
    const auto scale = ParseNumber<float>(a_tokens[1]);
    if (scale && *scale >= 0) Clock::SetTimeScale(*scale);
}
