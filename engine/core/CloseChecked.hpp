#pragma once
// Closes a file written through stdio and says whether everything reached it.
// Writes fail late, into the buffer: the error flag keeps them until the close,
// and the close itself flushes, so both are checked.
#include <cstdio>

namespace engine {

// Sets `file` to null; a null file has nothing to lose and reports true.
inline bool CloseChecked(std::FILE*& file) {
  if (file == nullptr) return true;
  const bool written = std::ferror(file) == 0;
  const bool closed = std::fclose(file) == 0;
  file = nullptr;
  return written && closed;
}

}  // namespace engine
