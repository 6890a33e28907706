#include "engine/core/TraceSink.hpp"

#include "engine/core/CloseChecked.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

void WriteString(std::FILE* f, std::string_view s) {
  std::fputc('"', f);
  for (char c : s) {
    if (c == '"' || c == '\\') {
      std::fputc('\\', f);
      std::fputc(c, f);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      std::fprintf(f, "\\u%04x", c);
    } else {
      std::fputc(c, f);
    }
  }
  std::fputc('"', f);
}

}  // namespace

bool TraceSink::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

bool TraceSink::Close() { return CloseChecked(file_); }

void TraceSink::Emit(std::string_view event, std::initializer_list<TraceField> fields) {
  if (file_ == nullptr) return;
  World* world = World::CurrentOrNull();
  const int frame = world ? world->GetTime().frameCount : 0;
  const double time = world ? world->GetTime().time : 0.0;
  std::fprintf(file_, "{\"frame\":%d,\"time\":%.4f,\"event\":", frame, time);
  WriteString(file_, event);
  for (const TraceField& f : fields) {
    std::fputc(',', file_);
    WriteString(file_, f.key);
    std::fputc(':', file_);
    if (const auto* i = std::get_if<long long>(&f.value)) {
      std::fprintf(file_, "%lld", *i);
    } else if (const auto* d = std::get_if<double>(&f.value)) {
      std::fprintf(file_, "%.4f", *d);
    } else if (const auto* b = std::get_if<bool>(&f.value)) {
      std::fputs(*b ? "true" : "false", file_);
    } else if (const auto* list = std::get_if<std::span<const int>>(&f.value)) {
      std::fputc('[', file_);
      for (std::size_t i = 0; i < list->size(); ++i) {
        std::fprintf(file_, i == 0 ? "%d" : ",%d", (*list)[i]);
      }
      std::fputc(']', file_);
    } else {
      WriteString(file_, std::get<std::string_view>(f.value));
    }
  }
  std::fputs("}\n", file_);
}

}  // namespace engine
