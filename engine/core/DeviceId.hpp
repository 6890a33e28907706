#pragma once
// A stable identifier of this device for this app, safe to hand to analytics:
// HMAC-SHA-256 keyed by the machine id over an app-specific salt, as 64
// lowercase hex digits. The raw machine id never leaves this file, and the
// identifier itself must never be logged.
//
// The machine id is the first readable, non-empty one of /etc/machine-id and
// /var/lib/dbus/machine-id; failing both, a random id generated once and kept in
// $XDG_STATE_HOME/deepvein/device-id (or ~/.local/state/deepvein/device-id).
// That file is the player's alone: created 0600, tightened to 0600 if found
// looser, and never opened through a symbolic link. Should it be refused or
// unwritable, the id lasts for this run only.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DeviceId {
 public:
  struct Sources {
    std::vector<std::filesystem::path> machineIdFiles;
    std::filesystem::path fallbackFile;  // read, or generated and written, last
  };
  static constexpr std::string_view kDefaultSalt = "deepvein/device-id/v1";

  // The identifier for this machine with the default sources and salt;
  // computed once per process.
  static const std::string& Get();
  // The same from explicit sources and salt, uncached (tests, tools).
  static std::string Compute(const Sources& sources, std::string_view salt);
  static Sources DefaultSources();

  // Hex digests, exposed so the hashing can be checked against known vectors.
  static std::string Sha256Hex(std::string_view data);
  static std::string HmacSha256Hex(std::string_view key, std::string_view message);
};

}  // namespace engine
