#include "engine/backend/RgbaImage.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstring>

#include "engine/core/CloseChecked.hpp"

namespace engine {

bool RgbaImage::SavePng(const std::string& path) const {
  if (Empty() || pixels.size() < static_cast<std::size_t>(width) * height * 4) return false;
  // stbi_write_png reports only whether the file opened: write through our
  // own file so that a full disk is an error, not a cut PNG.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = stbi_write_png_to_func(
                [](void* f, void* data, int size) {
                  std::fwrite(data, 1, static_cast<std::size_t>(size), static_cast<std::FILE*>(f));
                },
                file, width, height, 4, pixels.data(), width * 4) != 0;
  return CloseChecked(file) && ok;
}

bool RgbaImage::LoadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (data == nullptr) {
    *this = {};
    return false;
  }
  width = w;
  height = h;
  pixels.resize(static_cast<std::size_t>(w) * h * 4);
  std::memcpy(pixels.data(), data, pixels.size());
  stbi_image_free(data);
  return true;
}

}  // namespace engine
