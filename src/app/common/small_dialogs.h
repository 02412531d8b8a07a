#pragma once
// The small windows that many parts of the program share: the notice
// window, the input box, the label tip window and the layer alias window,
// and three small helpers.
#include <QDialog>
#include <optional>
#include <string>

#include "app/frame/frame_window.h"
#include "platform/ui/dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

class Designer;

// The input box window: one edit line, an optional prompt line.
class InputBoxWindow : public QDialog {
  Q_OBJECT

 public:
  InputBoxWindow(const platform::InputRequest& request, QWidget* parent = nullptr);
  QString text() const;

 private:
  QLabel* prompt_ = nullptr;
  QLineEdit* edit_ = nullptr;
};

// The program's dialogs: Qt message boxes and file dialogs, and the input
// box window above.
class FrameDialogs : public platform::QtDialogs {
 public:
  std::optional<QString> input(const platform::InputRequest& request) override;
};

// An already translated notice text in a window sized to it.
void showNoticeWindow(const QString& text);
// The input box: the confirmed text, nothing when it was left any other way.
std::optional<QString> showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    platform::InputMode mode);

// The label tip window 标签提示 with the work name and description of the label.
void showLabelTip(const document::LabelDocument& document);

// 设置图层别名: edits the current object's alias.
void openLayerAliasWindow(Designer& designer, QWidget* parent);
// Stores an alias typed for the current object and renames the references
// to it in combined data; false when no object is current.
bool applyLayerAlias(Designer& designer, const std::string& typed);
void renameCombinedReferences(document::LabelDocument& document);
// Registers 设置图层别名, offered while an object is current.
void registerLayerAliasCommand(Designer& designer, const FrameWindowSource& frame);

bool fileExists(const std::string& path);
void pumpPendingMessages();
// Selects the first item whose text equals `text`; the selection stays when none does.
void selectComboItemByText(QComboBox* combo, const QString& text);

}  // namespace qb::app
