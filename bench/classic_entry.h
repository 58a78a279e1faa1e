// The module's classic entry, the exported VESKIN that every other
// interpreter calls, for the ooRexx benchmark's VESKINC: ooRexx's header
// and the one VESKIN is declared in cannot be included together, so the
// call passes through these plain records.
#pragma once

#include <cstddef>

struct CountedText {
  std::size_t length;
  const char* text;  // null: left out
};

// Calls VESKIN with the first two of `argc` arguments (it reads no other)
// and `result` of `*result_length` bytes; sets *result_length to the
// answer's length and returns VESKIN's return code.
std::size_t call_classic_veskin(std::size_t argc, const CountedText* argv, char* result,
                                std::size_t* result_length);
