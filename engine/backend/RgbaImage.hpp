#pragma once
// An 8-bit RGBA picture in memory (rows from the top) and its PNG form:
// screenshots and the golden images of the rendering tests.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  bool Empty() const { return width <= 0 || height <= 0; }
  const std::uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }

  bool SavePng(const std::string& path) const;
  // False (and the image left empty) when the file is missing or not an image.
  bool LoadPng(const std::string& path);
};

}  // namespace engine
