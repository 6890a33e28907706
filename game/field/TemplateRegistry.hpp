#pragma once
// The templates data assets may name. A scene registers its templates before it
// loads the assets that refer to them; a row naming an unregistered template
// fails to load.
//
//   TemplateRegistry::Register({"Block_Stone", [](SceneObject& root) { ... }});
//   auto so = Assets::LoadData<SO_BlockData>("SO_BlockData");  // "blockTemplate": "Block_Stone"
#include <string_view>

#include "engine/core/Template.hpp"

namespace game {

class TemplateRegistry {
 public:
  // Keyed by the template's name; a second registration under a name replaces the first.
  static void Register(engine::Template tmpl);
  // The template registered under `name`, or null.
  static const engine::Template* Find(std::string_view name);
  static void Clear();
};

}  // namespace game
