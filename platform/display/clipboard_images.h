// A clipboard bitmap (a CF_DIB block: header, colours, bits) in the file
// formats other programs take it in.
#pragma once

#include <cstdint>
#include <vector>

namespace vxp::display {

// Empty when the block is not a DIB we read.
std::vector<uint8_t> BmpFileOfDib(const std::vector<uint8_t>& dib);
std::vector<uint8_t> PngOfDib(const std::vector<uint8_t>& dib);

}  // namespace vxp::display
