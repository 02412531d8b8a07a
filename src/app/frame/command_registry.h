#pragma once
// The commands of the main window's menus and toolbars, the start-up, the
// canvas and the panels, by the operation's name (cmd::runUndoCommand, ...;
// every name is declared in command_table.inc). The frame registers the
// commands it owns; every other subsystem registers its own when it is
// built. An entry whose command is not registered is shown disabled.
//
// A name the table does not declare, and a run of a command that nothing
// registered, are faults of the program: they are reported as programming
// errors (platform/programming_errors.h) with the name, except for the
// commands listed as not built yet, which only log.
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace qb::app {

class CommandRegistry : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(int argument)>;

  void registerCommand(const QString& name, Handler handler);
  void unregisterCommand(const QString& name);
  bool has(const QString& name) const;
  // A registered command whose entries are offered only while `available`
  // answers true (paste, while the clipboard holds something); a change of
  // that answer is announced with availabilityChanged().
  void setAvailability(const QString& name, std::function<bool()> available);
  bool available(const QString& name) const;
  void availabilityChanged() { emit commandsChanged(); }
  // Whether the command would do anything at this moment (something
  // selected to cut, a template chosen to open): asked as a menu opens, so
  // that the entry shows grey while it cannot act. Its keyboard shortcut
  // stays live; the command itself refuses what it cannot do.
  // A command that runs several entries by its argument (the align
  // toolbar's codes) answers for each argument.
  void setActsNow(const QString& name, std::function<bool()> acts);
  void setActsNowByArgument(const QString& name, std::function<bool(int argument)> acts);
  bool actsNow(const QString& name, int argument = 0) const;
  // Runs the command with its argument (a code, a kind, a list position);
  // false, and a programming error, when none is registered under the name.
  bool run(const QString& name, int argument = 0) const;
  // For a caller that has its own way when the command's owner is not there
  // (a window built without its canvas): runs it when it is registered.
  bool runIfRegistered(const QString& name, int argument = 0) const;
  std::vector<QString> registeredNames() const;

 signals:
  void commandsChanged();

 private:
  static void reportUnregistered(const QString& name);
  std::map<QString, Handler> handlers_;
  std::map<QString, std::function<bool()>> availability_;
  std::map<QString, std::function<bool(int)>> actsNow_;
};

CommandRegistry& commands();

}  // namespace qb::app
