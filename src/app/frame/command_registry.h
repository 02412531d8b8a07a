#pragma once
// The commands of the main window's menus and toolbars, by the operation's
// name ("runUndoCommand", "openBatchCompileWindow", ...). The frame registers
// the commands it owns; every other subsystem registers its own when it is
// built. An entry whose command is not registered is shown disabled.
#include <QObject>
#include <QString>
#include <functional>
#include <map>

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
  // Runs the command with its argument (a code, a kind, a list position); false when none is registered under
  // the name.
  bool run(const QString& name, int argument = 0) const;

 signals:
  void commandsChanged();

 private:
  std::map<QString, Handler> handlers_;
  std::map<QString, std::function<bool()>> availability_;
};

CommandRegistry& commands();

}  // namespace qb::app
