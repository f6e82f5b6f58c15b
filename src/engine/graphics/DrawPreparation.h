#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;

/// Textures reach the GPU, and glyphs their page, when they are first drawn; a frame normally does all of that it
/// needs, and a new scene's first frame needs a lot. While the screen is covered, nothing that is drawn shows, so that
/// work can be spread: under a limit, each frame uploads and rasterises up to its share, and leaves out of its picture
/// what would have needed more. A scene that waits under the cover for a frame that left nothing out then shows its
/// first picture without a stall.
class DrawPreparation {
public:
    /// A frame's share under the limit: texel bytes uploaded, and glyphs rasterised.
    static constexpr std::size_t kBytesPerFrame = 3 << 20;
    static constexpr int kGlyphsPerFrame = 40;

    /// Only while nothing drawn can be seen. From the next frame on, each one does up to these shares.
    static void Limit(std::size_t a_bytesPerFrame = kBytesPerFrame, int a_glyphsPerFrame = kGlyphsPerFrame);
    static void Lift();
    /// This frame, if it is drawn, draws nothing and shows only black: for a game that opens on black, so that its
    /// first frame only has to show the window.
    static void WithholdThisFrame();
    /// Whether this frame is one that draws nothing (the renderer's).
    static bool IsWithheld();
    static bool IsLimited();

    /// The renderer's, around each frame that it draws.
    static void BeginFrame();
    static void EndFrame();

    /// Whether this frame may upload so many bytes more. The first piece of work of a frame always may, so that every
    /// frame gets on.
    static bool TakeBytes(std::size_t a_bytes);
    /// Whether this frame may rasterise one glyph more.
    static bool TakeGlyph();

    /// Textures that a scene draws only after its first picture, such as a window that opens once it has faded in:
    /// each frame under the limit brings them to the GPU with what its drawing left of its share, and is whole only
    /// once they all are. Lifting the limit forgets the rest. True while any texture waits.
    static bool PrepareAhead(const std::vector<Texture*>& a_textures);
    /// The renderer's, after it has drawn a frame.
    static void PrepareWaiting();
    /// For a texture that goes away.
    static void Forget(const Texture* a_texture);

    /// This frame would have been drawn, but the runtime passes it over, as it does with the frames that build a scene
    /// and take its first steps under the black of a change.
    static void PassOverThisFrame();
    /// Whether frames are drawn, as in a window: one of the last two was drawn or passed over.
    static bool IsDrawing();

    /// The frame drawn last left nothing out; true before any is drawn.
    static bool WasLastFrameWhole();
    /// The number of the frame drawn last (Clock::Frame), or -1.
    static std::int64_t LastFrameDrawn();
};

}  // namespace engine
