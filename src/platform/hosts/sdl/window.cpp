#include "platform/hosts/sdl/window.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/hosts/sdl/hushed_errors.h"

namespace punkta {
namespace {

constexpr int kLeastWidth = 640, kLeastHeight = 480;
constexpr int kRoomForTheTitle = 40;
constexpr int kUsualRefreshRate = 60;

/// Left to itself, SDL would fall back on drivers that show nothing or that seize the console.
struct Driver {
  const char* name;
  const char* display_variable;
  const char* accelerated;  // X takes plain pixels, and starts much sooner without OpenGL
};
constexpr std::array<Driver, 2> kDrivers{{{"x11", "DISPLAY", "0"}, {"wayland", "WAYLAND_DISPLAY", "1"}}};

/// The largest whole multiple of the least size that the desktop has room for, so that all pixels are equal.
int DefaultZoom() {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return std::max(1, std::min(desktop.w / kLeastWidth, (desktop.h - kRoomForTheTitle) / kLeastHeight));
}

/// Xlib ends the process when it loses its server, and when a request fails, as every one does once another client
/// has destroyed the window; unless its handler for that never returns. SDL has loaded the library if it uses it, so
/// there is no need to link it.
void ThrowOnDisplayLoss() {
  using LossHandler = int (*)(void* display);
  using ErrorHandler = int (*)(void* display, void* error);
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (xlib == nullptr) return;
  if (const auto set_handler = reinterpret_cast<LossHandler (*)(LossHandler)>(dlsym(xlib, "XSetIOErrorHandler"))) {
    set_handler([](void* /*display*/) -> int { throw DisplayLost{}; });
  }
  if (const auto set_handler = reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(dlsym(xlib, "XSetErrorHandler"))) {
    set_handler([](void* /*display*/, void* /*error*/) -> int { throw DisplayLost{}; });
  }
  dlclose(xlib);
}

std::unique_ptr<Window> OpenWith(const Driver& driver, const std::string& title) {
  const HushedErrors hushed;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, driver.accelerated);
  SDL_SetHintWithPriority("SDL_VIDEODRIVER", driver.name, SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    const int zoom = DefaultZoom();
    if (SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              zoom * kLeastWidth, zoom * kLeastHeight, SDL_WINDOW_RESIZABLE)) {
      SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
      auto opened = std::make_unique<Window>(window);
      if (SDL_GetWindowSurface(window) != nullptr) return opened;
    }
  }
  SDL_Quit();
  return nullptr;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title) {
  for (const Driver& driver : kDrivers) {
    const char* display = std::getenv(driver.display_variable);
    if (display == nullptr || *display == '\0') continue;
    if (std::unique_ptr<Window> window = OpenWith(driver, title)) {
      ThrowOnDisplayLoss();
      return window;
    }
  }
  return nullptr;
}

Window::~Window() {
  stretched_.reset();
  if (window_ == nullptr) return;
  try {
    SDL_DestroyWindow(window_);
    SDL_Quit();
  } catch (const DisplayLost&) {
    // The window has gone with it.
  }
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::Show(Image image) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const Area area = DisplayArea(surface->w, surface->h);
  if (!stretched_ || stretched_->w != area.width || stretched_->h != area.height) {
    stretched_.reset(SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, SDL_PIXELFORMAT_RGB888));
    if (!stretched_) return;
    shown_ = {};
    Invalidate();
  }
  const Area changed = StretchChanges(shown_, image, static_cast<std::uint32_t*>(stretched_->pixels),
                                      stretched_->pitch / 4, area.width, area.height);
  shown_ = std::move(image);
  if (std::exchange(whole_window_due_, false)) {
    SDL_Rect to{area.left, area.top};
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_BlitSurface(stretched_.get(), nullptr, surface, &to);
    SDL_UpdateWindowSurface(window_);
  } else if (changed.height > 0) {
    const SDL_Rect from{changed.left, changed.top, changed.width, changed.height};
    SDL_Rect to{area.left + changed.left, area.top + changed.top};
    SDL_BlitSurface(stretched_.get(), &from, surface, &to);
    SDL_UpdateWindowSurfaceRects(window_, &to, 1);
  }
}

Pixel Window::ImagePixelAt(Pixel point) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Area area = DisplayArea(width, height);
  const auto scaled = [](int offset, int window_size, int image_size) {
    return window_size > 0 ? (2 * std::clamp(offset, 0, window_size - 1) + 1) * image_size / (2 * window_size) : 0;
  };
  return {scaled(point.x - area.left, area.width, shown_.width),
          scaled(point.y - area.top, area.height, shown_.height)};
}

}  // namespace punkta
