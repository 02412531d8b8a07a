#pragma once
// The commands of the command registry as the compiler holds them: the enum
// Command, one enumerator for each line of command_table.inc, so that a
// misspelt command does not compile and neither does a text where a
// command is expected. Each command has its name (for messages and the
// tests' reports) and its room, the folder of src/app that registers it.
// The commands whose windows are not built yet are listed in
// commands_not_built.cpp with the window that will provide them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qb::app {

// The rooms of src/app that register commands, each with its folder.
// clang-format off
#define QB_ROOMS(X)                                                          \
  X(batch, "batch")               X(canvas, "canvas")     X(common, "common") \
  X(dataSources, "data_sources")  X(editing, "editing")   X(frame, "frame")   \
  X(help, "help")                 X(imageExport, "export") X(label, "label")  \
  X(panel, "panel")               X(printWindows, "print_windows")            \
  X(settings, "settings")         X(shell, "shell")       X(templates, "templates") \
  X(textWindows, "text_windows")
// clang-format on

enum class Room : std::uint8_t {
#define QB_ROOM(room, folder) room,
  QB_ROOMS(QB_ROOM)
#undef QB_ROOM
};

inline constexpr std::string_view kRoomFolders[] = {
#define QB_ROOM(room, folder) folder,
    QB_ROOMS(QB_ROOM)
#undef QB_ROOM
};
#undef QB_ROOMS

enum class Command : std::uint8_t {
#define QB_COMMAND(name, room) name,
#include "app/frame/command_table.inc"
#undef QB_COMMAND
};

struct CommandDeclaration {
  Command command;
  const char* name;
  Room room;  // the room that registers it
};

inline constexpr CommandDeclaration kDeclaredCommands[] = {
#define QB_COMMAND(name, room) {Command::name, #name, Room::room},
#include "app/frame/command_table.inc"
#undef QB_COMMAND
};

inline constexpr std::size_t kCommandCount = std::size(kDeclaredCommands);

constexpr std::size_t commandIndex(Command command) { return static_cast<std::size_t>(command); }
constexpr const char* commandName(Command command) { return kDeclaredCommands[commandIndex(command)].name; }
constexpr Room roomOf(Command command) { return kDeclaredCommands[commandIndex(command)].room; }
constexpr std::string_view roomFolder(Room room) { return kRoomFolders[static_cast<std::size_t>(room)]; }

inline std::span<const CommandDeclaration> declaredCommands() { return kDeclaredCommands; }

struct CommandNotBuilt {
  Command command;
  const char* provider;  // the window that will register it, and its issue
};

// The declared commands that nothing registers yet.
std::span<const CommandNotBuilt> commandsNotBuilt();
bool isCommandNotBuilt(Command command);

}  // namespace qb::app
