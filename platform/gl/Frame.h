// Reading the drawn frame back and saving it as a PNG. Read before the
// buffers are swapped: afterwards the back buffer's content is undefined.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng::gl {

struct Frame {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel

  // Pixel (x, y) with y counted from the bottom, like screen positions.
  const std::uint8_t* at(int x, int y) const {
    return &rgb[static_cast<std::size_t>(((height - 1 - y) * width + x) * 3)];
  }
};

Frame ReadFrame(int width, int height);
bool SavePng(const Frame& frame, const std::string& path, std::string& error);

}  // namespace eng::gl
