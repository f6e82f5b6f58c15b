/*
 * Checks screen captures, the room for a photo and the progress event. The capture tests tell
 * frames apart by the camera's background, red at first and blue later, and write their own Logo
 * scene before the first frame runs.
 */
#include "DataTest.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/services/Analytics.h"
#include "framework/device/KVO_Analytics.h"
#include "framework/device/KVO_ScreenCapture.h"
#include "framework/device/KVO_StorageCapaticy.h"

namespace {

using DeviceTest = DataTest;

TEST_F(DeviceTest, ARequestedCaptureGetsOneFrameOnly) {
    WriteAsset("scenes/Logo.yaml", "- {name: Eye, Camera: {background: FF0000}, KVO_ScreenCapture: {}}");
    m_game.RunFrames(2);
    KVO_ScreenCapture& capture = Find<KVO_ScreenCapture>();
    const auto target = std::make_shared<RenderTexture>(Vec2i(8, 8));
    capture.RequestScreenShot(target);
    Screen::Capture();
    Find<Camera>().SetBackground({0, 0, 1, 1});
    Screen::Capture();

    // The request is used up by the first capture, so target keeps the red picture while texture2D
    // has moved on to the blue one.
    const Image last = *capture.texture2D();
    EXPECT_EQ(last.m_size, Vec2i(1024, 1821));
    EXPECT_EQ(last.Pixel(500, 900)[2], 255);
    EXPECT_EQ(target->Read().Pixel(4, 4)[0], 255);
}

TEST_F(DeviceTest, AKeptFrameIsTheDrawingOfThatFrameAndOfNoLaterOne) {
    WriteAsset("scenes/Logo.yaml", "- {name: Eye, Camera: {background: FF0000}}");
    m_game.RunFrames(2);
    const Image drawnAfresh = Screen::Capture();
    const auto drawFrame = [] {
        RunLocal<Renderer>().DrawFrame();
        RunLocal<Renderer>().KeepWindowFrame();
    };

    // KeepNextFrame has to come before the frame it is meant for. drawFrame then draws and hands
    // over the window's picture, and the capture after it must match a fresh drawing byte for
    // byte.
    Screen::KeepNextFrame();
    m_game.Game().RunFrame(m_game.FrameSeconds(), drawFrame);
    EXPECT_EQ(Screen::Capture().m_bytes, drawnAfresh.m_bytes);

    // Kept but not taken in its frame, it is not mistaken for a later one.
    Screen::KeepNextFrame();
    m_game.Game().RunFrame(m_game.FrameSeconds(), drawFrame);
    Find<Camera>().SetBackground({0, 0, 1, 1});
    m_game.RunFrames();
    EXPECT_EQ(Screen::Capture().Pixel(400, 600)[2], 255);
}

TEST_F(DeviceTest, AFileLargerThanTheVolumeDoesNotFit) {
    EXPECT_TRUE(KVO_StorageCapaticy::IsEnoughSavePhoto(1));
    EXPECT_FALSE(KVO_StorageCapaticy::IsEnoughSavePhoto(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(DeviceTest, ProgressIsLoggedAndSent) {
    KVO_Analytics::ProgressGame("Velkor", 3);
    // The note is compared as a whole string, so the two spaces before Progress count.
    EXPECT_THAT(m_game.Logged().TakeNotes(), testing::Contains("GameType:Velkor  Progress:3"));
    const Analytics::Event expected{"ProgressGame", {{"GameType", "Velkor"}, {"Progress", 3}}};
    EXPECT_EQ(Analytics::Instance().LastEvent(), expected);
}

}  // namespace
