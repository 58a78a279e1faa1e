// Loads the module from a path, as an interpreter does, and finds VESKIN.
#pragma once

#define INCL_RXFUNC
#include <dlfcn.h>
#include <rexxsaa.h>

#include <cstdio>

// VESKIN of the module at `path`, or null (with the reason on stderr).
inline RexxFunctionHandler* load_veskin(const char* path) {
  void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return nullptr;
  }
  auto* veskin = reinterpret_cast<RexxFunctionHandler*>(dlsym(module, "VESKIN"));
  if (veskin == nullptr) std::fprintf(stderr, "%s exports no VESKIN\n", path);
  return veskin;
}
