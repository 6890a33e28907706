#pragma once
// What a platform gives the engine: a surface to show frames on, input events,
// and audio out. Nothing above engine/backend knows which backend runs.
#include <string>

#include "engine/math/Vector.hpp"

namespace engine {

class World;
class InputState;

class Backend {
 public:
  virtual ~Backend() = default;

  // Feeds the input events since the last call. False once the user asked to quit.
  virtual bool PollEvents(InputState& input) = 0;
  // Size of the drawing surface in pixels.
  virtual Vector2Int SurfaceSize() const = 0;
  // Draws the world's current state and shows it.
  virtual void Present(World& world) = 0;
  // Asks the platform for vertical sync (0 off, 1 every refresh, 2 every other).
  // False if it cannot, in which case the engine paces frames itself.
  virtual bool SetVSync(int /*count*/) { return false; }
  // Writes the last presented frame as a PNG. False if this backend cannot.
  virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
};

}  // namespace engine
