#include "platform/program_modules.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/on_demand_library.h"
#include "platform/printable_text.h"
#include "platform/program_messages.h"

namespace qb::platform {
namespace {

struct ModuleRow {
  ProgramModule module;
  const char* fileName;
};

constexpr std::array<ModuleRow, 3> kModules = {{
    {ProgramModule::Printers, "quilbar-printers.so"},
    {ProgramModule::Network, "quilbar-network.so"},
    {ProgramModule::Tiff, "quilbar-tiff.so"},
}};

const ModuleRow& rowOf(ProgramModule module) {
  for (const ModuleRow& row : kModules)
    if (row.module == module) return row;
  return kModules.front();
}

std::string modulePath(ProgramModule module) {
  return (programModuleFolder() / rowOf(module).fileName).string();
}

// A module that does not load is told once: the work that needs it may ask
// many times (every printer list of a session).
void tellOnce(ProgramModule module, const std::string& reason) {
  static std::mutex mutex;
  static std::array<bool, kModules.size()> told{};
  const std::lock_guard<std::mutex> lock(mutex);
  bool& done = told[static_cast<std::size_t>(module)];
  if (done) return;
  done = true;
  // The reason names the file the loader tried, from a folder of the environment.
  std::fprintf(stderr, program_text::kModuleNotLoaded, rowOf(module).fileName, printableText(reason).c_str());
}

}  // namespace

const char* programModuleFileName(ProgramModule module) { return rowOf(module).fileName; }

std::filesystem::path programModuleFolder() {
  if (const char* named = std::getenv("QUILBAR_MODULE_FOLDER"); named != nullptr && *named != '\0')
    return named;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : executable.parent_path();
}

std::optional<std::string> programModuleFailure(ProgramModule module) {
  const std::string path = modulePath(module);
  std::optional<std::string> reason = libraryLoadFailure(path.c_str());
  if (!reason) return std::nullopt;
  // The loader's message names the file most of the time; not always.
  if (reason->find(path) == std::string::npos) reason = path + ": " + *reason;
  tellOnce(module, *reason);
  return reason;
}

void* programModuleFunction(ProgramModule module, const char* name) {
  return onDemandFunction(modulePath(module).c_str(), name);
}

}  // namespace qb::platform
