#pragma once
// How a room registers its commands: through RoomCommands<Room::x>, which
// only a file of that room's own folder (src/app/<folder>/) can make, and
// which takes only the commands that command_table.inc gives that room. The
// compiler checks both, so the table's room column stays true and no room
// registers another's commands:
//   const RoomCommands<Room::editing> room;                // in src/app/editing/
//   room.add(Command::runCutCommand, [] { runCutCommand(); });
// The shell, which composes the rooms, calls each room's registration; the
// handlers live in the base's registry (command_registry.h).
#include <functional>
#include <initializer_list>
#include <string_view>

#include "app/frame/command_registry.h"

namespace qb::app {

namespace room_check {

// Whether `file`, a source path as the compiler spells it, lies in the
// folder src/app/<folder>/ (or a folder below it).
constexpr bool inRoomFolder(std::string_view file, std::string_view folder) {
  constexpr std::string_view app = "src/app/";
  const std::size_t at = file.rfind(app);
  if (at == std::string_view::npos) return false;
  file.remove_prefix(at + app.size());
  return file.size() > folder.size() && file.substr(0, folder.size()) == folder && file[folder.size()] == '/';
}

}  // namespace room_check

// A command of room R, given as Command::name; a command the table gives
// another room does not compile ("... is not a constant expression" at the
// throw below).
template <Room R>
struct RoomCommand {
  consteval RoomCommand(Command given) : command(given) {
    if (roomOf(given) != R) throw "command_table.inc gives this command to another room";
  }
  Command command;
};

template <Room R>
class RoomCommands {
 public:
  // The file that makes it is taken from the compiler (__builtin_FILE, which
  // g++ and clang both have); made elsewhere than in the room's folder, it
  // does not compile.
  consteval RoomCommands(const char* file = __builtin_FILE()) {
    if (!room_check::inRoomFolder(file, roomFolder(R)))
      throw "a room registers its commands from its own folder of src/app";
  }

  void add(RoomCommand<R> command, CommandRegistry::Handler handler) const {
    commands().install(command.command, std::move(handler));
  }
  void add(RoomCommand<R> command, std::function<void()> handler) const {
    commands().install(command.command, [handler = std::move(handler)](int) { handler(); });
  }
  // For an owner that goes away (the print service taken out).
  void remove(RoomCommand<R> command) const { commands().remove(command.command); }
  void setAvailability(RoomCommand<R> command, std::function<bool()> available) const {
    commands().setAvailability(command.command, std::move(available));
  }
  void setActsNow(RoomCommand<R> command, std::function<bool()> acts) const {
    commands().setActsNow(command.command, acts ? [acts = std::move(acts)](int) { return acts(); }
                                                : std::function<bool(int)>());
  }
  // One answer for several commands: {Command::a, Command::b}.
  void setActsNow(std::initializer_list<RoomCommand<R>> several, const std::function<bool()>& acts) const {
    for (const RoomCommand<R> command : several) setActsNow(command, acts);
  }
  void setActsNowByArgument(RoomCommand<R> command, std::function<bool(int argument)> acts) const {
    commands().setActsNow(command.command, std::move(acts));
  }
};

}  // namespace qb::app
