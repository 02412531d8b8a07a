#pragma once
// The commands of the main window's menus and toolbars, the panels' buttons,
// the canvas's double click and keys, by Command (command_names.h; every
// command is a line of command_table.inc). Each room registers its own
// commands through RoomCommands (room_commands.h); the registry keeps one
// handler for each command, in an array the command indexes. An entry whose
// command is not registered is shown disabled.
//
// A run of a command that nothing registered is a fault of the program: it
// is reported as a programming error (platform/programming_errors.h) with
// the command's name, except for the commands listed as not built yet,
// which only log. The start-up checks once that every command is
// registered (checkEveryCommandRegistered).
#include <QObject>
#include <array>
#include <functional>
#include <vector>

#include "app/frame/command_names.h"

namespace qb::app {

template <Room R>
class RoomCommands;

class CommandRegistry : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(int argument)>;

  bool has(Command command) const;
  // Whether the command is registered and its entries are offered now (the
  // paste entries while the clipboard holds something); a change of that
  // answer is announced with availabilityChanged().
  bool available(Command command) const;
  void availabilityChanged() { emit commandsChanged(); }
  // Whether the command would do anything at this moment (something
  // selected to cut, a template chosen to open), for the command's
  // argument (the align toolbar's codes): asked as a menu opens, so that
  // the entry shows grey while it cannot act. Its keyboard shortcut stays
  // live; the command itself refuses what it cannot do.
  bool actsNow(Command command, int argument = 0) const;
  // Runs the command with its argument (a code, a kind, a list position);
  // false, and a programming error, when none is registered.
  bool run(Command command, int argument = 0) const;
  // For a caller that has its own way when the command's owner is not there
  // (a window built without the designer's canvas): runs it when it is
  // registered.
  bool runIfRegistered(Command command, int argument = 0) const;

  // Puts `handler` (empty: none) in the command's place and gives back the
  // one it had: how a test watches what a command is asked, or takes its
  // owner away, and then puts the owner's handler back.
  Handler exchange(Command command, Handler handler);

  // The declared commands that nothing registered and that are not listed
  // as not built yet: each one reported as a programming error. The
  // start-up calls it once the designer's window is whole.
  std::vector<Command> checkEveryCommandRegistered() const;

 signals:
  void commandsChanged();

 private:
  template <Room R>
  friend class RoomCommands;

  struct Entry {
    Handler handler;
    std::function<bool()> available;
    std::function<bool(int)> actsNow;
  };

  void install(Command command, Handler handler);
  void remove(Command command);
  void setAvailability(Command command, std::function<bool()> available);
  void setActsNow(Command command, std::function<bool(int)> acts);
  const Entry& entry(Command command) const { return entries_[commandIndex(command)]; }
  Entry& entry(Command command) { return entries_[commandIndex(command)]; }
  static void reportUnregistered(Command command);

  std::array<Entry, kCommandCount> entries_;
};

CommandRegistry& commands();

}  // namespace qb::app
