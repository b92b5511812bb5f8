#pragma once
// Writes RGBA pixels to a PNG file (through a temporary file, so a failed write leaves none).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
public:
    // rgba: width * height * 4 bytes, rows top to bottom.
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba, std::string* error = nullptr);
};

}  // namespace engine
