#pragma once

struct SDL_Window;

/// Notices that the connection to the display has broken, as when the X server ends. Left alone, the display library
/// ends the process there and then, and the play since the last save is lost; watched, the game can save and quit.
namespace engine::DisplayLoss {

/// Watches the display that the window is on. Does nothing where the window is not on an X server.
void Watch(SDL_Window* a_window);

/// After this, nothing more can be shown or read from the display.
bool HasHappened();

/// The game has made its quit save and is closing down. A display that breaks from here on, while the window and its
/// GL close, ends the process at once, with success: closing them on a broken connection can otherwise spin for ever
/// in the display library.
void MarkClosing();

}  // namespace engine::DisplayLoss
