/*
 * Reads the back buffer into a top-down RGB image and writes such images out as PNG files.
 */
#include "platform/gl/Frame.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>

#include "platform/gl/Gl.h"

namespace eng::gl {

Frame ReadFrame(int width, int height) {
  Frame f;
  f.width = width;
  f.height = height;
  std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width * height * 3));
  // The default alignment of 4 would pad rows, for example 15 bytes to 16 at width 5, and overrun
  // the tightly sized buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  f.rgb.resize(bottomUp.size());
  const auto row = static_cast<std::size_t>(width * 3);
  // OpenGL delivers the bottom row first, so the rows are flipped here.
  for (int y = 0; y < height; ++y)
    std::memcpy(&f.rgb[static_cast<std::size_t>(y) * row], &bottomUp[static_cast<std::size_t>(height - 1 - y) * row],
                row);
  return f;
}

bool SavePng(const Frame& frame, const std::string& path, std::string& error) {
  // Cleared so that an older failure is not reported as the cause.
  errno = 0;
  if (stbi_write_png(path.c_str(), frame.width, frame.height, 3, frame.rgb.data(), frame.width * 3)) return true;
  error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
  return false;
}

}  // namespace eng::gl
