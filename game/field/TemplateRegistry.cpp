#include "game/field/TemplateRegistry.hpp"

#include <map>
#include <string>

namespace game {
namespace {

// Few templates and read once per asset load: an ordered map is plenty.
std::map<std::string, engine::Template, std::less<>>& Table() {
  static std::map<std::string, engine::Template, std::less<>> table;
  return table;
}

}  // namespace

void TemplateRegistry::Register(engine::Template tmpl) {
  std::string name = tmpl.name;
  Table().insert_or_assign(std::move(name), std::move(tmpl));
}

const engine::Template* TemplateRegistry::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

void TemplateRegistry::Clear() { Table().clear(); }

}  // namespace game
