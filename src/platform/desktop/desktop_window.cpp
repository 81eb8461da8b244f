#include "platform/desktop/desktop_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <string_view>
#include <thread>

#include "engine/base/log.h"
#include "platform/desktop/startup_error.h"

namespace pallidora {
namespace {

constexpr glm::ivec2 kMinimumSize{480, 270};
constexpr int kGlesVersion = 3;
constexpr std::chrono::milliseconds kBackgroundNap{100};

bool IsOffscreen(const char* driver) { return driver && std::string_view(driver) == "offscreen"; }
bool RunsOffscreen() { return IsOffscreen(SDL_GetCurrentVideoDriver()); }
bool WantsOffscreen() { return IsOffscreen(SDL_GetHint(SDL_HINT_VIDEODRIVER)); }

SDL_Window* OpenWindow(const std::string& title, glm::ivec2 size) {
  // The library falls back on drawing off screen, where a player would wait for a window for ever.
  if (RunsOffscreen() && !WantsOffscreen()) throw StartupError("Cannot open a window: there is no display.");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, CHAR_BIT);
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw StartupError(fmt::format("Cannot open a window with OpenGL ES 3: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window, std::min(size.x, kMinimumSize.x), std::min(size.y, kMinimumSize.y));
  return window;
}

}  // namespace

DesktopWindow::VideoSystem::VideoSystem() {
  // Each input counts once: no mouse made from touches, and no touches made from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // This game is left running beside other work.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The library turns these into SDL_QUIT only where they are not ignored, as SIGINT is in a shell's background job.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw StartupError(fmt::format("Cannot open a window: {}", SDL_GetError()));
}

DesktopWindow::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

DesktopWindow::DesktopWindow(const WindowOptions& options)
    : window(OpenWindow(options.title, options.size), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
  if (!context) throw StartupError(fmt::format("The graphics driver offers no OpenGL ES 3: {}", SDL_GetError()));
  SDL_GL_SetSwapInterval(1);
}

void DesktopWindow::SetIcon(const std::filesystem::path& file) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!icon) return LogWarning("No window icon: {}", SDL_GetError());
  SDL_SetWindowIcon(window.get(), icon.get());
}

glm::ivec2 DesktopWindow::DrawableSize() const {
  glm::ivec2 size{0, 0};
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

void DesktopWindow::Resize(glm::ivec2 size) {
  if (!RunsOffscreen()) return SDL_SetWindowSize(window.get(), size.x, size.y);
  // An off-screen surface keeps the size it was made with, so the context moves to a new one.
  decltype(window) resized(OpenWindow(SDL_GetWindowTitle(window.get()), size), SDL_DestroyWindow);
  SDL_GL_MakeCurrent(resized.get(), context.get());
  window = std::move(resized);
}

InputFrame DesktopWindow::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    glm::ivec2 windowSize{0, 0};
    SDL_GetWindowSize(window.get(), &windowSize.x, &windowSize.y);
    input.Handle(event, windowSize, DrawableSize());
  }
  return input.NextFrame();
}

void DesktopWindow::Swap() { SDL_GL_SwapWindow(window.get()); }

void DesktopWindow::WaitForNextFrame() {
  using namespace std::chrono;
  // Counted from the last deadline, so that oversleeping does not add up; a late frame earns no quicker ones.
  frameEnd = std::max(frameEnd + nanoseconds(1s) / kFramesPerSecond, steady_clock::now());
  std::this_thread::sleep_until(frameEnd);
}

// Not a wait for events: with some drivers the library does that by polling a thousand times a second.
void DesktopWindow::WaitInBackground() { std::this_thread::sleep_for(kBackgroundNap); }

void ShowErrorBox(const std::string& message) {
  // Nobody would be there to dismiss it in a run that was asked to stay off screen.
  if (WantsOffscreen()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pallidora", message.c_str(), nullptr);
}

}  // namespace pallidora
