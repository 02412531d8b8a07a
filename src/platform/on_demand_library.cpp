#include "platform/on_demand_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace qb::platform {
namespace {

[[noreturn]] void cannotLoad(const char* soname, const char* name) {
  const char* reason = dlerror();
  std::fprintf(stderr, "quilbar: %s%s%s cannot be loaded: %s\n", soname, name ? ": " : "", name ? name : "",
               reason ? reason : "not found");
  std::abort();
}

void* library(const char* soname) {
  static std::mutex mutex;
  static std::map<std::string, void*> loaded;
  const std::lock_guard<std::mutex> lock(mutex);
  void*& handle = loaded[soname];
  // Local: its symbols stay out of the global scope, where a library loaded
  // later could bind to them by chance.
  if (!handle) handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) cannotLoad(soname, nullptr);
  return handle;
}

}  // namespace

void* onDemandFunction(const char* soname, const char* name) {
  void* function = dlsym(library(soname), name);
  if (!function) cannotLoad(soname, name);
  return function;
}

}  // namespace qb::platform
