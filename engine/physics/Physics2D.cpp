/*
 * Reads and writes the 2D gravity kept by the current world's PhysicsScene, separately from the 3D
 * value.
 */
#include "engine/physics/Physics2D.hpp"

#include "engine/physics/PhysicsScene.hpp"

namespace engine {

Vector2 Physics2D::Gravity() { return World::Current().Service<PhysicsScene>().Gravity2D(); }

void Physics2D::SetGravity(const Vector2& gravity) {
  World::Current().Service<PhysicsScene>().SetGravity2D(gravity);
}

}  // namespace engine
