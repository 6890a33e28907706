// Needs the SDL backend; builds without it leave this file empty.
#if DEEPVEIN_HAS_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/core/World.hpp"
#include "tests/engine/backend/sdl/OffscreenBackend.hpp"

namespace {

enum class Ev { Minimise, Restore, Maximise, Background, Foreground };

// Window changes share one SDL event type and are told apart by the window event's own code, while
// the app lifecycle changes are types of their own. SDL copies the event into its queue, so a
// local one is enough.
void Push(Ev ev) {
  SDL_Event e{};
  switch (ev) {
    case Ev::Minimise:
    case Ev::Restore:
    case Ev::Maximise:
      e.type = SDL_WINDOWEVENT;
      e.window.event = ev == Ev::Minimise  ? SDL_WINDOWEVENT_MINIMIZED
                       : ev == Ev::Restore ? SDL_WINDOWEVENT_RESTORED
                                           : SDL_WINDOWEVENT_MAXIMIZED;
      break;
    case Ev::Background:
      e.type = SDL_APP_WILLENTERBACKGROUND;
      break;
    case Ev::Foreground:
      e.type = SDL_APP_DIDENTERFOREGROUND;
      break;
  }
  SDL_PushEvent(&e);
}

// One sequence of platform events and the calls it should cause. The second list may be shorter
// than the first, since an event that does not change the overall paused state is not passed on.
// PrintTo makes gtest show the name instead of the raw bytes.
struct PauseCase {
  const char* name;
  std::vector<Ev> events;
  std::vector<bool> told;  // what the listener hears, in order
  friend void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }
};

class SdlPauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(SdlPauseTest, PlatformEventsReachTheListenerAsPauseChanges) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, engine::Vector2Int(32, 32));
  engine::World world;
  std::vector<bool> told;
  backend->SetPauseListener([&](bool paused) { told.push_back(paused); });
  ASSERT_TRUE(backend->PollEvents(world.GetInput()));  // whatever opening the window queued
  told.clear();
  // Polling after each push has every event handled by itself, in the order listed.
  for (Ev ev : GetParam().events) {
    Push(ev);
    ASSERT_TRUE(backend->PollEvents(world.GetInput()));
  }
  EXPECT_EQ(told, GetParam().told);
}

// In the last case Minimise reports true, Background adds a second reason and reports nothing,
// Restore still leaves the background reason, and only Foreground reports false. The names become
// part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlPauseTest,
    ::testing::Values(
        PauseCase{"MinimiseThenRestore", {Ev::Minimise, Ev::Restore}, {true, false}},
        PauseCase{"RestoringAMaximisedWindowIsNoResume", {Ev::Restore, Ev::Maximise}, {}},
        PauseCase{"BackgroundThenForeground", {Ev::Background, Ev::Foreground}, {true, false}},
        PauseCase{"MinimisedTwiceIsOnePause", {Ev::Minimise, Ev::Minimise}, {true}},
        PauseCase{"ResumesWhenTheLastReasonClears",
                  {Ev::Minimise, Ev::Background, Ev::Restore, Ev::Foreground},
                  {true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif  // DEEPVEIN_HAS_SDL
