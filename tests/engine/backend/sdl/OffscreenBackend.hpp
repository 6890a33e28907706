#pragma once
// Opens the SDL backend on the offscreen video driver (EGL, no display server),
// so rendering tests run anywhere Mesa does. Tests skip, saying why, only when
// no GL ES 3.0 context can be had at all.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.hpp"

namespace testing_support {

// The GL driver leaves a little memory behind by design and is unloaded when
// SDL shuts down, after which the leak checker can no longer tell whose it was
// and the driver suppressions cannot match. Pinning the driver's modules keeps
// their names on those reports.
inline void KeepGlDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const char* name = info->dlpi_name;
        if (name != nullptr &&
            (std::strstr(name, "/dri/") != nullptr || std::strstr(name, "libEGL") != nullptr ||
             std::strstr(name, "libgallium") != nullptr ||
             std::strstr(name, "libGLX") != nullptr)) {
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

inline std::unique_ptr<engine::SdlBackend> OpenOffscreenBackend(engine::Vector2Int size,
                                                                std::string* why) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::SdlBackendOptions options;
  options.windowSize = size;
  options.hidden = true;
  options.resizable = false;
  auto backend = engine::SdlBackend::Create(options, why);
  if (backend) KeepGlDriverLoaded();
  return backend;
}

}  // namespace testing_support

// Opens `var` or skips the test.
#define DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(var, size)            \
  std::string var##Why;                                       \
  std::unique_ptr<engine::SdlBackend> var =                   \
      testing_support::OpenOffscreenBackend(size, &var##Why); \
  if (!var) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << var##Why
