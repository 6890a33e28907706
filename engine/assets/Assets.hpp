#pragma once
// Loading of data assets from the asset folder:
//   data/<Name>.json       the tuning tables (SO_ classes)
//   resources/<name>.json  assets loaded by name at run time
// An asset type T provides `static T Read(const JsonReader&)`. Loading is strict:
// a missing file, malformed JSON, a wrong type or a missing field is an error
// naming the file and JSON path; a field nothing read is a warning.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/assets/JsonReader.hpp"
#include "engine/core/Log.hpp"

namespace engine {

class Assets {
 public:
  // The asset folder: $DEEPVEIN_ASSETS if set, else the one the build was made from.
  static std::filesystem::path Root();
  static void SetRoot(std::filesystem::path root);

  // Reads one asset file; throws AssetError.
  template <class T>
  static T LoadFile(const std::filesystem::path& file) {
    const nlohmann::json doc = ParseFile(file);
    auto context = std::make_shared<JsonReader::Context>();
    context->file = file.generic_string();
    JsonReader reader(doc, context, "");
    T value = T::Read(reader);
    for (const std::string& path : JsonReader::Unread(doc, *context)) {
      Log::Warning(context->file, ": ", path, ": unknown field, ignored");
    }
    return value;
  }
  template <class T>
  static T LoadText(std::string_view text, std::string name = "<text>") {
    const nlohmann::json doc = ParseText(text, name);
    auto context = std::make_shared<JsonReader::Context>();
    context->file = std::move(name);
    JsonReader reader(doc, context, "");
    T value = T::Read(reader);
    for (const std::string& path : JsonReader::Unread(doc, *context)) {
      Log::Warning(context->file, ": ", path, ": unknown field, ignored");
    }
    return value;
  }

  // data/<name>.json; throws AssetError.
  template <class T>
  static T LoadData(std::string_view name) {
    return LoadFile<T>(PathFor("data", name));
  }
  // resources/<name>.json; throws AssetError.
  template <class T>
  static T LoadResource(std::string_view name) {
    return LoadFile<T>(PathFor("resources", name));
  }

  // Start-up form: on any error, log the one clear message and exit with status 1.
  template <class T>
  static T LoadDataOrExit(std::string_view name) {
    try {
      return LoadData<T>(name);
    } catch (const AssetError& e) {
      ExitWith(e);
    }
  }
  template <class T>
  static T LoadResourceOrExit(std::string_view name) {
    try {
      return LoadResource<T>(name);
    } catch (const AssetError& e) {
      ExitWith(e);
    }
  }

  // Names are plain file names: no folders, no "..", nothing absolute.
  static std::filesystem::path PathFor(std::string_view folder, std::string_view name);
  static nlohmann::json ParseFile(const std::filesystem::path& file);
  static nlohmann::json ParseText(std::string_view text, const std::string& name);
  [[noreturn]] static void ExitWith(const AssetError& error);
};

}  // namespace engine
