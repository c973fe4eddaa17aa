#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/hosts/window_image.h"

namespace punkta {

/// Thrown out of any call of SDL that finds the X server gone. The window must then be abandoned.
struct DisplayLost {};

/// A resizable window on a real display, which shows an image at 4 by 3 between black bars. SDL runs for as long as it
/// lives, and must be used from the thread that opened it.
class Window {
 public:
  /// Null when no display can be opened.
  static std::unique_ptr<Window> Open(const std::string& title);

  explicit Window(SDL_Window* window) : window_(window) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Leaves the window and SDL as they are, for there is no display left to close them on.
  void Abandon() { window_ = nullptr; }

  /// Of the display that shows the window, in frames per second.
  int RefreshRate() const;

  /// Sends the display the rows that have changed.
  void Show(Image image);

  /// The window was resized or uncovered: the next `Show` sends everything.
  void Invalidate() { whole_window_due_ = true; }

  /// The pixel of the image that is nearest to a point of the window.
  Pixel ImagePixelAt(Pixel point) const;

 private:
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

  SDL_Window* window_;
  Image shown_;
  Surface stretched_{nullptr, SDL_FreeSurface};
  bool whole_window_due_ = true;
};

}  // namespace punkta
