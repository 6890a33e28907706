#pragma once
// The global data asset: the toolkit's project-wide settings (transition
// timings and colours, the build mode, input tuning, debug keys), read through
// static accessors so no component needs a reference to it.
//
// It is the resource "_DataSO" (assets/resources/_DataSO.json), loaded on the
// first access and held for the rest of the run. A missing or malformed file
// logs one clear error naming the file and the JSON path; Inst() then reads
// null, the section accessors hand out the defaults of a fresh section, and
// the next access tries the file again. Nothing crashes for want of it.
//
// What we ship: every value at the defaults of a fresh section except
// gameMode, which is Build (a fresh section says Capture). A player's build
// must never show the recording finger; the capture tools switch the mode to
// Capture in memory for their own runs.
#include <memory>

#include "zubkit/toolkit/DataContents.hpp"

namespace Zubkit {

class Data;

class _Data_ForReadability {
 public:
  virtual ~_Data_ForReadability() = default;

  static constexpr const char* kResourceName = "_DataSO";

  // The loaded asset, loading it first if needed; null if it cannot be read.
  // It may be changed in memory (a capture run switching the mode, a test);
  // the file is never written.
  static Data* Inst();
  static Data* Ins() { return Inst(); }
  static DataContents::Templates& Templates();
  // Forgets the loaded asset: the next access reads the file again (tests, tools).
  static void Unload();

  DataContents::Templates _Templates;

 protected:
  _Data_ForReadability() = default;
  _Data_ForReadability(const _Data_ForReadability&) = default;
  _Data_ForReadability& operator=(const _Data_ForReadability&) = default;

  static std::unique_ptr<Data> _Inst;
};

}  // namespace Zubkit
