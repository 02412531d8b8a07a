#pragma once
// The program's own modules: shared libraries built with the program and
// laid beside its executable, each holding the calls into libraries that
// only some work needs (the printers of CUPS and Qt's printer support, the
// network for the version check, libtiff for TIFF pictures). The program is
// not linked with those libraries: a module is loaded the first time its
// work is asked for, so that a start that never asks (`-Print` of a plain
// label) never loads and relocates them.

#include <bit>
#include <filesystem>
#include <optional>
#include <string>

namespace qb::platform {

enum class ProgramModule { Printers, Network, Tiff };

// The module's file name ("quilbar-printers.so").
const char* programModuleFileName(ProgramModule module);

// Where the modules are looked for: $QUILBAR_MODULE_FOLDER when it is set
// and not empty (the test programs, which do not run from the program's
// folder), else the folder of the running executable.
std::filesystem::path programModuleFolder();

// Why `module` cannot be loaded (its path and the loader's reason, also
// written once to standard error); nothing when it loads, once for the
// process. A caller asks before its first call into the module, so that a
// module missing beside the executable fails only the work that needs it.
std::optional<std::string> programModuleFailure(ProgramModule module);

// The address of the module's function `name`; the module is loaded on the
// first request. A module that does not load, or lacks the function, ends
// the program with the loader's message: callers ask programModuleFailure
// first, and a module without one of its functions is not the one the
// program was built with.
void* programModuleFunction(ProgramModule module, const char* name);

// The module's function declared as `function` (the module's header
// declares it extern "C"; the program never defines it).
#define QB_MODULE_FUNCTION(module, function) \
  (std::bit_cast<decltype(&function)>(::qb::platform::programModuleFunction(module, #function)))

}  // namespace qb::platform
