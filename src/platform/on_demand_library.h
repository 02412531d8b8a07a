#pragma once
// Shared libraries that the program loads when it first calls into them
// rather than at start-up: a label that never opens a source of their kind
// never pays for loading and relocating them (and what they pull in).

#include <optional>
#include <string>

namespace qb::platform {

// Why the library `soname` cannot be loaded, in the loader's words; nothing
// when it loads (it is then loaded, once for the process). A caller asks
// before its first call into the library, so that a library missing on
// this machine fails the one task that needs it.
std::optional<std::string> libraryLoadFailure(const char* soname);

// The address of the function `name` in the library `soname`, which is
// loaded on the first request for it (once for the process, whatever thread
// asks). A library or function that cannot be found still ends the program
// with the loader's message: callers ask libraryLoadFailure first, and a
// loaded library without one of its functions is not the one the program
// was built for.
void* onDemandFunction(const char* soname, const char* name);

}  // namespace qb::platform
