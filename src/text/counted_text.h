// Text with a count, such as an argument as the interpreter passes it: read
// up to the first zero byte, never past the count; past either end, a zero byte.
#pragma once

#include <cstddef>

namespace tolmiran {

struct CountedText {
  const char* bytes;
  std::size_t length;

  unsigned char at(std::size_t i) const {
    return i < length ? static_cast<unsigned char>(bytes[i]) : 0;
  }
};

}  // namespace tolmiran
