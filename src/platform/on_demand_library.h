#pragma once
// Shared libraries that the program loads when it first calls into them
// rather than at start-up: a label that never opens a source of their kind
// never pays for loading and relocating them (and what they pull in).

namespace qb::platform {

// The address of the function `name` in the library `soname`, which is
// loaded on the first request for it (once for the process, whatever thread
// asks). A library or function that cannot be found ends the program with
// the loader's message: the library is one of the program's own
// dependencies, as needed as one linked at start-up.
void* onDemandFunction(const char* soname, const char* name);

}  // namespace qb::platform
