#include "platform/on_demand_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/printable_text.h"
#include "platform/program_messages.h"

namespace qb::platform {
namespace {

std::string loaderReason() {
  const char* reason = dlerror();
  return reason ? reason : "not found";
}

[[noreturn]] void cannotLoad(const char* soname, const char* name, const std::string& reason) {
  std::fprintf(stderr, program_text::kLibraryNotLoaded, printableText(soname).c_str(), name ? ": " : "",
               name ? name : "", printableText(reason).c_str());
  std::abort();
}

// The library's handle, loaded on the first request; null with `reason`
// set when it cannot be loaded. A failure is not kept: the library may be
// installed while the program runs.
void* library(const char* soname, std::string& reason) {
  static std::mutex mutex;
  static std::map<std::string, void*> loaded;
  const std::lock_guard<std::mutex> lock(mutex);
  void*& handle = loaded[soname];
  // Local: its symbols stay out of the global scope, where a library loaded
  // later could bind to them by chance.
  if (!handle) handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) reason = loaderReason();
  return handle;
}

}  // namespace

std::optional<std::string> libraryLoadFailure(const char* soname) {
  std::string reason;
  if (library(soname, reason)) return std::nullopt;
  return reason;
}

void* onDemandFunction(const char* soname, const char* name) {
  std::string reason;
  void* handle = library(soname, reason);
  if (!handle) cannotLoad(soname, nullptr, reason);
  void* function = dlsym(handle, name);
  if (!function) cannotLoad(soname, name, loaderReason());
  return function;
}

}  // namespace qb::platform
