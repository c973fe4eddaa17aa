#include "platform/hosts/sdl/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <future>
#include <string>
#include <thread>
#include <utility>

#include "platform/hosts/interactive_host.h"
#include "platform/hosts/repaint_timer.h"
#include "platform/hosts/sdl/speaker.h"
#include "platform/hosts/sdl/window.h"
#include "platform/interrupt.h"

namespace punkta {
namespace {

constexpr std::chrono::milliseconds kLongestDeafness{25};

/// A key that types no text, and its twin on the keypad.
struct SpecialKey {
  SDL_Keycode code, keypad_code;
  Key key;
};

constexpr auto kSpecialKeys = std::to_array<SpecialKey>({
    {SDLK_BACKSPACE, SDLK_KP_BACKSPACE, kBackspaceKey},
    {SDLK_TAB, SDLK_KP_TAB, Key{'\t'}},
    {SDLK_ESCAPE, SDLK_ESCAPE, kEscapeKey},
    {SDLK_HOME, SDLK_KP_7, kHomeKey},
    {SDLK_UP, SDLK_KP_8, kUpKey},
    {SDLK_PAGEUP, SDLK_KP_9, kPageUpKey},
    {SDLK_LEFT, SDLK_KP_4, kLeftKey},
    {SDLK_RIGHT, SDLK_KP_6, kRightKey},
    {SDLK_END, SDLK_KP_1, kEndKey},
    {SDLK_DOWN, SDLK_KP_2, kDownKey},
    {SDLK_PAGEDOWN, SDLK_KP_3, kPageDownKey},
    {SDLK_INSERT, SDLK_KP_0, kInsertKey},
    {SDLK_DELETE, SDLK_KP_PERIOD, kDeleteKey},
});

/// Nothing for a key whose character arrives as text, as the keypad's do with Num Lock on.
std::optional<Key> KeyOf(const SDL_Keysym& pressed) {
  if ((pressed.mod & (KMOD_LALT | KMOD_GUI)) != 0) return std::nullopt;  // meant for the desktop
  if (pressed.sym == SDLK_RETURN || pressed.sym == SDLK_KP_ENTER) return kEnterKey;
  if (pressed.sym >= SDLK_F1 && pressed.sym <= SDLK_F10) return FunctionKey(pressed.sym - SDLK_F1 + 1);
  const bool num_lock = (pressed.mod & KMOD_NUM) != 0;
  for (const SpecialKey& special : kSpecialKeys) {
    if (pressed.sym == special.code || (pressed.sym == special.keypad_code && !num_lock)) return special.key;
  }
  return std::nullopt;
}

class WindowHost : public InteractiveHost {
 public:
  ~WindowHost() override { Stop(); }

  /// False when no display can be opened.
  bool Start(std::string title) {
    std::promise<bool> opened;
    std::future<bool> outcome = opened.get_future();
    thread_ = std::thread(&WindowHost::Run, this, std::move(title), std::move(opened));
    return outcome.get();
  }

  void Beep() override { ++beeps_due_; }

  Mouse* mouse() override { return &mouse_; }

  void WaitForMousePress() override {
    AwaitDescriptor(mouse_pressed_.descriptor(), Readiness::kToRead, kForever);
    mouse_pressed_.Silence();
    TakePauseKey();  // an F9 from before the click would stop the search that follows it, with no sign of why
  }

  void Finish() override { Stop(); }

 private:
  void Stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
  }

  void Run(const std::string& title, std::promise<bool> opened) {
    const std::unique_ptr<Window> window = Window::Open(title);
    opened.set_value(window != nullptr);
    if (!window) return;
    try {
      Serve(*window);
    } catch (const DisplayLost&) {
      window->Abandon();
      RequestInterrupt(Interrupted::Cause::kWindowClosed);
      EndInput();  // nobody could answer a parting question
    }
  }

  void Serve(Window& window) {
    RepaintTimer timer(screen().frame(), window.RefreshRate());
    std::optional<Speaker> speaker;
    while (!stopping_) {
      Show(window, timer);
      // Not SDL_WaitEventTimeout: it wakes itself through a second X connection, and a wake-up that is still on its way
      // when the window goes ends the process with an X error.
      std::this_thread::sleep_for(std::min(timer.TimeToNextLook(), kLongestDeafness));
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0) Handle(event, window, timer);
      Sound(speaker);
    }
    Sound(speaker);
  }

  void Show(Window& window, RepaintTimer& timer) {
    const std::optional<Mouse::Cursor> cursor = mouse_.VisibleCursor();
    if (cursor != std::exchange(cursor_, cursor)) timer.Invalidate();
    if (const std::optional<Picture> picture = timer.TakePicture()) window.Show(RenderImage(*picture, cursor));
    // The pointer rests on another pixel after a change of mode or size.
    if (pointer_) mouse_.Move(window.ImagePixelAt(*pointer_));
    // The desktop's own pointer stays in sight where the cursor cannot follow it.
    SDL_ShowCursor(cursor && pointer_ && cursor->position == window.ImagePixelAt(*pointer_) ? SDL_DISABLE : SDL_ENABLE);
  }

  /// The speaker is opened by the first beep, so that a slow sound system does not delay the start.
  void Sound(std::optional<Speaker>& speaker) {
    for (int beeps = beeps_due_.exchange(0); beeps > 0; --beeps) {
      if (!speaker) speaker.emplace();
      speaker->Beep();
    }
  }

  void Handle(const SDL_Event& event, Window& window, RepaintTimer& timer) {
    timer.Stir();
    switch (event.type) {
      case SDL_QUIT:
        RequestInterrupt(Interrupted::Cause::kWindowClosed);
        break;
      case SDL_WINDOWEVENT:
        window.Invalidate();
        timer.Invalidate();
        break;
      case SDL_KEYDOWN:
        HandleKey(event.key.keysym);
        break;
      case SDL_TEXTINPUT:
        for (const char character : std::string_view(event.text.text)) QueueKey(Key{character});
        break;
      case SDL_MOUSEMOTION:
        MovePointer({event.motion.x, event.motion.y}, window);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        MovePointer({event.button.x, event.button.y}, window);
        HandleButton(event.button);
        break;
      default:
        break;
    }
  }

  void HandleKey(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_c && (pressed.mod & KMOD_CTRL) != 0) {
      RequestInterrupt(Interrupted::Cause::kBreak);
    } else if (const std::optional<Key> key = KeyOf(pressed)) {
      QueueKey(*key);
    }
  }

  void MovePointer(Pixel to, const Window& window) {
    pointer_ = to;
    mouse_.Move(window.ImagePixelAt(to));
  }

  void HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::kLeft : MouseButton::kRight;
    if (event.state == SDL_PRESSED) {
      mouse_.Press(button);
      mouse_pressed_.Ring();
    } else {
      mouse_.Release(button);
    }
  }

  // Shared by the two threads.
  Mouse mouse_;
  Doorbell mouse_pressed_;
  std::atomic<int> beeps_due_ = 0;
  std::atomic<bool> stopping_ = false;

  // For the host's own thread.
  std::optional<Pixel> pointer_;  // in the window's pixels
  std::optional<Mouse::Cursor> cursor_;

  std::thread thread_;
};

}  // namespace

std::unique_ptr<Host> OpenWindowHost(std::string_view title) {
  auto host = std::make_unique<WindowHost>();
  if (!host->Start(std::string(title))) return nullptr;
  return host;
}

}  // namespace punkta
