#include "engine/backend/RgbaImage.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace engine {

bool RgbaImage::SavePng(const std::string& path) const {
  if (Empty() || pixels.size() < static_cast<std::size_t>(width) * height * 4) return false;
  return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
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
