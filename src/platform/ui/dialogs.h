#pragma once
// Message boxes, input boxes and file dialogs of the program. Every window
// asks through the one installed `Dialogs`, so that the real program shows
// Qt windows while tests answer them from a script (ScriptedDialogs). Texts
// are Unicode here: callers convert their GBK texts at this boundary.
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/message_icon.h"

namespace qb::platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
  QString text;
  QString title;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  // The button Enter presses; none: the box's own choice.
  std::optional<MessageAnswer> defaultAnswer = std::nullopt;
};

// Input modes of the input box.
enum class InputMode { Text = 0, WholeNumber = 2, DecimalNumber = 3, Password = 4 };

struct InputRequest {
  QString prompt;
  QString title;
  QString defaultText;
  InputMode mode = InputMode::Text;
};

struct FileRequest {
  QString title;
  QString filter;  // Qt filter text, e.g. "标签文件 (*.qbx)"
  QString folder;
  QString fileName;
  bool save = false;
  // Given to a chosen name that has no extension ("qbx": "a" becomes "a.qbx").
  QString defaultSuffix;
  // The default suffix follows the file type the user picks in the dialog
  // (the first pattern of the chosen filter); it starts as defaultSuffix.
  bool suffixFollowsFilter = false;
};

// The folder browser, with a line in which a folder can be typed. The path
// comes back as the dialog reports it.
struct FolderRequest {
  QString prompt;             // the dialog's title line
  QString initialFolder;      // preselected when it exists
  bool includeFiles = false;  // files are listed beside the folders
};

// A chosen path as a dialog with that default suffix answers it: the suffix is
// added when the file name (after the last "/") holds no ".".
QString withDefaultSuffix(const QString& path, const QString& defaultSuffix);
// The suffix of a filter's first pattern ("BMP位图 (*.bmp)" gives "bmp");
// empty when it has none.
QString filterSuffix(const QString& filter);

// The colour dialog. Colours are Windows RGB integers (red + 256 green +
// 65536 blue).
struct ColourRequest {
  std::optional<std::uint32_t> colour;  // the colour the dialog starts with
  std::optional<QPoint> position;       // where the dialog opens, screen pixels
  std::array<std::uint32_t, 16> customColours{};
  bool fullOpen = false;
  bool preventFullOpen = false;
  bool showHelp = false;
  bool solidColour = false;
};

struct ColourAnswer {
  bool ok = false;
  // The chosen colour; on cancel the colour the dialog started with (0 when none).
  std::uint32_t colour = 0;
  std::array<std::uint32_t, 16> customColours{};
};

// The answer of a message box closed without a choice: OK, No or Cancel.
MessageAnswer cautiousAnswer(MessageButtons buttons);

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MessageAnswer message(const MessageRequest& request) = 0;
  // The confirmed text; nothing when the box was cancelled or closed.
  virtual std::optional<QString> input(const InputRequest& request) = 0;
  // The chosen path; nothing when the dialog was cancelled.
  virtual std::optional<QString> chooseFile(const FileRequest& request) = 0;
  virtual ColourAnswer chooseColour(const ColourRequest& request) = 0;
  // The chosen folder; nothing when the browser was cancelled.
  virtual std::optional<QString> chooseFolder(const FolderRequest& request) = 0;
};

// What a dialog closed by cancel answers: the start colour and the custom
// colours unchanged.
ColourAnswer cancelledColour(const ColourRequest& request);

// The installed dialogs: the Qt dialogs until another set is installed. A
// file request without a folder (and without a whole path) starts in the
// folder of dialogFolder().
Dialogs& dialogs();

// The folder of `chosenFile` becomes the one file dialogs start in: each
// file chosen in one does this, and so does a label opened or saved.
void rememberDialogFolder(const QString& chosenFile);
QString dialogFolder();

// Installs `replacement` (not owned; nullptr puts the Qt dialogs back) and
// returns the one it replaces.
Dialogs* installDialogs(Dialogs* replacement);

// Installs a set of dialogs for one scope and puts the previous set back.
class DialogsScope {
 public:
  explicit DialogsScope(Dialogs& replacement) : previous_(installDialogs(&replacement)) {}
  ~DialogsScope() { installDialogs(previous_); }
  DialogsScope(const DialogsScope&) = delete;
  DialogsScope& operator=(const DialogsScope&) = delete;

 private:
  Dialogs* previous_;
};

// The dialogs shown as Qt windows.
class QtDialogs : public Dialogs {
 public:
  MessageAnswer message(const MessageRequest& request) override;
  std::optional<QString> input(const InputRequest& request) override;
  std::optional<QString> chooseFile(const FileRequest& request) override;
  ColourAnswer chooseColour(const ColourRequest& request) override;
  std::optional<QString> chooseFolder(const FolderRequest& request) override;
};

}  // namespace qb::platform
