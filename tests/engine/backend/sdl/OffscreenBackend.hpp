#pragma once
// Opens the SDL backend on the offscreen video driver (EGL, no display server),
// so rendering tests run anywhere Mesa does. Tests skip, saying why, only when
// no GL ES 3.0 context can be had at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.hpp"

namespace testing_support {

inline std::unique_ptr<engine::SdlBackend> OpenOffscreenBackend(engine::Vector2Int size,
                                                                std::string* why) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::SdlBackendOptions options;
  options.windowSize = size;
  options.hidden = true;
  options.resizable = false;
  return engine::SdlBackend::Create(options, why);
}

}  // namespace testing_support

// Opens `var` or skips the test.
#define DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(var, size)            \
  std::string var##Why;                                       \
  std::unique_ptr<engine::SdlBackend> var =                   \
      testing_support::OpenOffscreenBackend(size, &var##Why); \
  if (!var) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << var##Why
