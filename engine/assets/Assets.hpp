#pragma once
// Loading of data assets from the asset folder:
//   data/<Name>.json       the tuning tables (SO_ classes)
//   resources/<name>.json  assets loaded by name at run time
// An asset type T provides `static T Read(const JsonReader&)`. Loading is strict:
// a missing file, malformed JSON, a wrong type or a missing field is an error
// naming the file and JSON path; a field nothing read is a warning. Only a
// regular file of bounded size is read (a pipe or a device is refused without
// blocking), and the text must pass JsonParser's rules.
#include <cstddef>
#include <filesystem>
#include <memory>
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

  // Unknown fields listed per load and file; the rest are counted in one line.
  static constexpr std::size_t kMaxWarningsPerLoad = 20;

  // Reads one asset file; throws AssetError.
  template <class T>
  static T LoadFile(const std::filesystem::path& file) {
    return Read<T>(ParseFile(file), file.generic_string());
  }
  template <class T>
  static T LoadText(std::string_view text, std::string name = "<text>") {
    const nlohmann::json doc = ParseText(text, name);
    return Read<T>(doc, std::move(name));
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

  // Unknown fields are reported once per file and path for the whole run: a
  // file loaded again (a scene rebuilt, a start-up check before the scene)
  // repeats nothing. Tests that load one text twice on purpose start over here.
  static void ForgetWarnings();

 private:
  template <class T>
  static T Read(const nlohmann::json& doc, std::string name) {
    auto context = std::make_shared<JsonReader::Context>();
    context->file = std::move(name);
    JsonReader reader(doc, context, "");
    T value = ReadChecked<T>(reader);
    WarnUnread(doc, *context);
    return value;
  }
  template <class T>
  static T ReadChecked(const JsonReader& reader) {
    // The readers check types before every access; should one slip, nlohmann's
    // own exception still becomes an error naming the file.
    try {
      return T::Read(reader);
    } catch (const nlohmann::json::exception& e) {
      throw AssetError(reader.File() + ": " +
                       JsonReader::Printable(e.what(), JsonReader::kShownMessage));
    }
  }
  static void WarnUnread(const nlohmann::json& doc, const JsonReader::Context& context);
};

}  // namespace engine
