#pragma once
// The main window's menus, pop-up menus and toolbars: which entry runs which
// command. Commands are run through the command registry; an entry whose
// command is not registered yet is shown disabled.
#include <QString>
#include <cstddef>
#include <optional>
#include <span>

#include "app/editing/arrange_commands.h"
#include "app/frame/command_names.h"
#include "platform/ui/control_names.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace qb::app {

class Designer;

// What a menu entry is besides a command's: a separator; an entry that has
// no effect in this program (it exists, its caption is kept by the
// translation like the others, but it is never shown, so that no visible
// entry does nothing; a menu left with no visible entry is hidden); or the
// entry that opens the submenu whose entries follow (given as nullptr).
struct Separator {};
inline constexpr Separator kSeparator;
struct NoEffect {};
inline constexpr NoEffect kNoEffect;

struct MenuEntry {
  enum class Kind { Command, Separator, NoEffect, OpensSubmenu };

  constexpr MenuEntry(const char* caption, Command command, int argument = 0, const char* submenu = nullptr)
      : caption(caption), kind(Kind::Command), command(command), argument(argument), submenu(submenu) {}
  constexpr MenuEntry(const char* caption, Separator) : caption(caption), kind(Kind::Separator) {}
  constexpr MenuEntry(const char* caption, NoEffect) : caption(caption), kind(Kind::NoEffect) {}
  constexpr MenuEntry(const char* caption, std::nullptr_t) : caption(caption), kind(Kind::OpensSubmenu) {}

  const char* caption;  // also the action's objectName
  Kind kind;
  Command command{};  // for Kind::Command
  int argument = 0;
  const char* submenu = nullptr;  // entries of a submenu follow with this parent caption
};

bool isNoEffectEntry(const MenuEntry& entry);

struct MenuDefinition {
  const char* caption;
  std::span<const MenuEntry> entries;
};

std::span<const MenuDefinition> mainMenus();
std::span<const MenuDefinition> popupMenus();

// The keyboard shortcuts of the main window's menu entries, by caption; the
// pop-up menus repeat captions but carry no shortcuts of their own.
struct MenuShortcut {
  const char* caption;
  // QKeySequence text, portable form ("Ctrl+O"); several keys are
  // separated by "; " (the first is the one the menu shows).
  const char* keys;
};
std::span<const MenuShortcut> menuShortcuts();

// The standard toolbar's button codes, the argument of runToolbarCommand:
// each chooses the command its button runs.
namespace toolbar_code {
inline constexpr int kImposition = 0;  // runs its own command, not runToolbarCommand
inline constexpr int kNewLabel = 1;
inline constexpr int kOpenLabel = 2;
inline constexpr int kSaveLabel = 3;
inline constexpr int kCut = 5;
inline constexpr int kCopy = 6;
inline constexpr int kPaste = 7;
inline constexpr int kDuplicate = 8;
inline constexpr int kUndo = 10;
inline constexpr int kRedo = 11;
inline constexpr int kZoomIn = 14;
inline constexpr int kZoomOut = 15;
inline constexpr int kZoomToFit = 16;
inline constexpr int kActualSize = 17;
inline constexpr int kPrintSettings = 22;
inline constexpr int kPrintPreview = 23;
inline constexpr int kPrint = 24;  // prints at once, without asking the page range
inline constexpr int kBatchCompile = 26;
inline constexpr int kSettings = 28;
inline constexpr int kHelp = 30;
inline constexpr int kCheckNewVersion = 33;
}  // namespace toolbar_code

struct ToolbarButton {
  platform::ControlName name;  // objectName
  const char* caption;         // text and tip
  int code;                    // a toolbar_code or an align_code
};
std::span<const ToolbarButton> standardToolbarButtons();
std::span<const ToolbarButton> alignToolbarButtons();

// Builds the menus into the bar (and the pop-ups as children of `owner`).
void buildMenus(QMenuBar* bar, QWidget* owner);
void buildStandardToolbar(QToolBar* toolbar);
void buildAlignToolbar(QToolBar* toolbar);
// The command a menu entry or toolbar button runs, none for one that runs
// nothing (a separator, a submenu's parent, an entry without effect).
std::optional<Command> entryCommand(const QAction* action);
// Gives an entry its command back, or takes it away: an entry without one
// stays as it is when the commands' states are refreshed.
void setEntryCommand(QAction& action, std::optional<Command> command);
// Enables every action whose command is registered, disables the others;
// a toolbar button also greys while its command cannot act now.
void refreshCommandStates(QWidget* owner);
// The toolbar buttons follow a change of the selection or the label.
void refreshToolbarStates(QWidget* owner);

// The standard toolbar's buttons: the command of the code, then the focus
// goes to the design canvas.
void runToolbarCommand(int code);
// Registers every room's commands: the shell composes the rooms, each of
// which registers its own, on the designer it is handed.
void registerRoomCommands(Designer& designer);

}  // namespace qb::app
