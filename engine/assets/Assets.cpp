#include "engine/assets/Assets.hpp"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path& RootOverride() {
  static std::filesystem::path root;
  return root;
}

}  // namespace

std::filesystem::path Assets::Root() {
  if (!RootOverride().empty()) return RootOverride();
  if (const char* env = std::getenv("DEEPVEIN_ASSETS"); env != nullptr && *env != '\0') return env;
  return DEEPVEIN_ASSET_DIR;
}

void Assets::SetRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::filesystem::path Assets::PathFor(std::string_view folder, std::string_view name) {
  const bool plain = !name.empty() && name.find('/') == std::string_view::npos &&
                     name.find('\\') == std::string_view::npos && name != "." && name != "..";
  if (!plain) {
    throw AssetError(std::string(folder) + "/" + std::string(name) + ": not a plain asset name");
  }
  return Root() / folder / (std::string(name) + ".json");
}

nlohmann::json Assets::ParseFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(file.generic_string() + ": file not found or unreadable");
  std::stringstream text;
  text << in.rdbuf();
  return ParseText(text.str(), file.generic_string());
}

nlohmann::json Assets::ParseText(std::string_view text, const std::string& name) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // nlohmann's message starts with "[json.exception.parse_error.101] parse error at ...".
    std::string what = e.what();
    const auto at = what.find("parse error");
    throw AssetError(name + ": malformed JSON: " + (at == std::string::npos ? what : what.substr(at)));
  }
}

void Assets::ExitWith(const AssetError& error) {
  Log::Error(error.what());
  std::exit(1);
}

}  // namespace engine
