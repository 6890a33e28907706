/*
 * Applies start-up settings to the given world; it has no guard, so each call adds another keeper
 * object.
 */
#include "zubkit/toolkit/SingletonPersistent.hpp"

#include "engine/core/SceneObject.hpp"

namespace Zubkit {

void SingletonPersistent::OnApplicationLoad(engine::World& world) {
  world.GetTime().targetFrameRate = kFrameRate;
  engine::SceneObject* keeper = world.CreateObject(kObjectName);
  keeper->AddComponent<SingletonPersistent>();
  world.DontDestroyOnLoad(keeper);
}

}  // namespace Zubkit
