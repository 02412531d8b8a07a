/*
 * Builds small modal windows in code, with fixed positions, and holds the logic behind the layer
 * alias. Each window is named, filled with controls and translated first; the caller's or the
 * document's texts go in after that, so the translation pass meets only the built-in ones. An
 * alias travels from the edit line through applyLayerAlias into the current object, then into the
 * combined data that refers to it, and last into the editor's object list and the frame snapshot.
 * The current object is a 1-based index, with values below 1 meaning none.
 */
#include "app/common/small_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QGuiApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <filesystem>

#include "app/common/small_dialogs_names.h"
#include "app/frame/designer.h"
#include "app/frame/dialog_parent.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/room_commands.h"
#include "app/language/translation.h"
#include "document/content_modes.h"
#include "document/document_views.h"
#include "document/label_document.h"
#include "document/object_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QPushButton* button(QWidget* parent, platform::ControlName name, const char* text, int left, int top) {
  auto* b = new QPushButton(u(text), parent);
  platform::named(b, name);
  b->setGeometry(left, top, 90, 26);
  return b;
}

using document::CombinedElementList;
using document::ObjectType;

// Gives the object's own list, not a copy, so that changes made through the pointer reach the
// document. The type is tested before the matching accessor is called, and the result is null for
// other types and for content modes other than Combined.
CombinedElementList* combinedList(document::LabelObject& object) {
  using document::typeCode;
  if (object.objectType() == ObjectType::Text &&
      object.text().contentMode == std::int32_t(document::TextContentMode::Combined))
    return &object.text().combinedElements;
  if (object.objectType() == ObjectType::Barcode &&
      object.barcode().contentMode == std::int32_t(document::BarcodeContentMode::Combined))
    return &object.barcode().combinedElements;
  if (object.objectType() == ObjectType::Code2D &&
      object.code2d().contentMode == std::int32_t(document::Code2DContentMode::Combined))
    return &object.code2d().combinedElements;
  return nullptr;
}

}  // namespace

InputBoxWindow::InputBoxWindow(const platform::InputRequest& request, QWidget* parent) : QDialog(parent) {
  platform::nameWindow(*this, platform::window::kInputBox);
  resize(360, 160);
  prompt_ = new QLabel(this);
  platform::named(prompt_, input_box_window::说明标签);
  prompt_->setGeometry(12, 10, 336, 20);
  edit_ = new QLineEdit(this);
  platform::named(edit_, input_box_window::编辑框1);
  edit_->setGeometry(12, 40, 336, 24);
  QPushButton* ok = button(this, input_box_window::确认, "确定输入(&O)", 80, 80);
  QPushButton* cancel = button(this, input_box_window::取消, "取消(&C)", 190, 80);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Must come before the prompt, default text and title are set below; otherwise the translation
  // would also meet the caller's texts.
  translateNewWindow(this);
  // A prompt made only of blanks, tabs or line breaks counts as none: simplified() turns them into
  // spaces and remove() drops those. The edit line then moves up from 40 to 19 and the buttons
  // from 80 to 55, and the window shrinks from 160 to 132 to close the gap.
  if (request.prompt.simplified().remove(' ').isEmpty()) {
    prompt_->hide();
    edit_->move(edit_->x(), 19);
    ok->move(ok->x(), 55);
    cancel->move(cancel->x(), 55);
    resize(width(), 132);
  } else {
    prompt_->setText(request.prompt);
  }
  if (request.mode == platform::InputMode::Password) edit_->setEchoMode(QLineEdit::Password);
  // The answer is read as a number with a point whatever the user's locale.
  QValidator* numbers = nullptr;
  // The edit line is the validator's parent and deletes it. For the other modes numbers stays null
  // and the line takes free text.
  if (request.mode == platform::InputMode::WholeNumber) numbers = new QIntValidator(edit_);
  if (request.mode == platform::InputMode::DecimalNumber) numbers = new QDoubleValidator(edit_);
  if (numbers) {
    numbers->setLocale(QLocale::c());
    edit_->setValidator(numbers);
  }
  edit_->setText(request.defaultText);
  edit_->setCursorPosition(int(request.defaultText.size()));
  setWindowTitle(request.title.isEmpty() ? translateText(u("请输入：")) : request.title);
}

QString InputBoxWindow::text() const { return edit_->text(); }

std::optional<QString> FrameDialogs::input(const platform::InputRequest& request) {
  InputBoxWindow window(request, QApplication::activeWindow());
  // Escape and the close box end here as the cancel button does. A confirmed empty line is
  // different: it returns an empty string, not nullopt.
  if (window.exec() != QDialog::Accepted) return std::nullopt;
  return window.text();
}

void showNoticeWindow(const QString& text) {
  QDialog window(dialogParent());
  platform::nameWindow(window, platform::window::kNoticeWindow);
  auto* label = new QLabel(&window);
  platform::named(label, notice_window::标签1);
  QPushButton* ok = button(&window, notice_window::按钮1, "确定(&O)", 0, 50);
  QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
  translateNewWindow(&window);
  window.setWindowTitle(u(kMessageTitle));
  // The width is estimated at 6 pixels for each unit of the converted text, not measured from the
  // font. A text of 20 units gives a label of 120 and a window of 20 + 120 + 15 = 155 pixels; the
  // 90 pixel button then starts at (155 - 90) / 2 = 32.
  int labelWidth = int(platform::fromQString(text).size()) * 6;
  label->setGeometry(20, 16, labelWidth, 20);
  int windowWidth = label->x() + labelWidth + 15;
  // Without a primary screen a width of 1024 stands in, so the centring still has a value to work
  // with.
  int screenWidth =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size().width() : 1024;
  window.setGeometry((screenWidth - windowWidth) / 2, window.y(), windowWidth, 90);
  label->setText(text);
  ok->move((windowWidth - ok->width()) / 2, ok->y());
  window.exec();
}

std::optional<QString> showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    platform::InputMode mode) {
  // Goes through the shared dialogs object instead of building an InputBoxWindow here, so the
  // answer comes from whichever implementation that object has.
  return platform::dialogs().input({prompt, title, defaultText, mode});
}

void showLabelTip(const document::LabelDocument& document) {
  QDialog window(dialogParent());
  platform::nameWindow(window, platform::window::kLabelTipWindow);
  window.setWindowTitle(u("标签提示"));
  window.resize(360, 260);
  (new QLabel(u("标签名称:"), &window))->setGeometry(12, 8, 200, 20);
  auto* name = new QLineEdit(&window);
  platform::named(name, label_tip_window::作品名称编辑框);
  name->setGeometry(12, 30, 336, 24);
  (new QLabel(u("说明信息:"), &window))->setGeometry(12, 60, 200, 20);
  auto* description = new QPlainTextEdit(&window);
  platform::named(description, label_tip_window::作品说明编辑框);
  description->setGeometry(12, 82, 336, 120);
  QPushButton* ok = button(&window, label_tip_window::确认, "确定(&O)", 135, 215);
  QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
  translateNewWindow(&window);
  // The two boxes are filled from the document, but nothing typed in them is written back; the
  // window only shows.
  name->setText(platform::toQString(document.designHeader.workName));
  description->setPlainText(platform::toQString(document.designHeader.workDescription));
  window.exec();
}

// Copies the current object's display name into the combined elements that point at it by index.
// Call it after the name has changed, because the name is read from the object itself. Elements of
// other kinds are left alone even if their objectIndex happens to match.
void renameCombinedReferences(document::LabelDocument& document) {
  std::int32_t current = document.currentObject;
  // The test for values below 1 comes first, since a negative index cast to size_t would turn into
  // a huge number. Object 3 is objectList[2], and the index may equal the size.
  if (current < 1 || size_t(current) > document.objectList.size()) return;
  std::string display = document::objectDisplayName(document.objectList[size_t(current - 1)]);
  for (document::LayerEntry& entry : document.objectList) {
    CombinedElementList* list = combinedList(entry.object);
    if (!list) continue;
    for (document::CombinedElement& element : *list)
      if (element.kind == std::int32_t(document::CombinedElementKind::ObjectValue) &&
          element.objectIndex == current)
        element.objectName = display;
  }
}

// The order matters: the alias is stored first because the references are renamed from the object,
// and the snapshot comes last so that it follows all the changes. Text equal to the entry's own
// name is not stored as an alias.
bool applyLayerAlias(Designer& designer, const std::string& typed) {
  document::LabelDocument& document = designer.document();
  std::int32_t current = document.currentObject;
  if (current < 1 || size_t(current) > document.objectList.size()) return false;
  document::LayerEntry& entry = document.objectList[size_t(current - 1)];
  if (typed != entry.name) entry.object.alias = typed;
  renameCombinedReferences(document);
  // 图层组合框 shows the object by its new name.
  if (editor::CanvasEditor& editor = designer.editor(); editor.attached())
    editor.documentViews().objectListChanged();
  takeFrameSnapshot();
  return true;
}

void openLayerAliasWindow(Designer& designer, QWidget* parent) {
  document::LabelDocument& document = designer.document();
  if (document.currentObject < 1 || size_t(document.currentObject) > document.objectList.size()) return;
  const document::LayerEntry& entry = document.objectList[size_t(document.currentObject - 1)];
  QDialog window(parent);
  platform::nameWindow(window, platform::window::kLayerAliasWindow);
  window.setWindowTitle(u("设置图层别名"));
  window.resize(300, 110);
  (new QLabel(u(" 请输入:"), &window))->setGeometry(12, 8, 200, 20);
  auto* edit = new QLineEdit(&window);
  platform::named(edit, layer_alias_window::编辑框1);
  edit->setGeometry(12, 30, 276, 24);
  QPushButton* ok = button(&window, layer_alias_window::修改图层名按钮1, "确定(&O)", 60, 70);
  QPushButton* cancel = button(&window, layer_alias_window::修改图层名取消1, "取消(&C)", 160, 70);
  translateNewWindow(&window);
  // The line starts empty when the object has no alias of its own, that is when the alias is empty
  // or merely repeats the entry's name.
  if (!entry.object.alias.empty() && entry.object.alias != entry.name)
    edit->setText(platform::toQString(entry.object.alias));
  // Shared by the button and the Enter key. It captures local variables by reference, which holds
  // because exec() below returns before they go out of scope.
  auto apply = [&] {
    applyLayerAlias(designer, platform::fromQString(edit->text()));
    window.accept();
  };
  QObject::connect(ok, &QPushButton::clicked, &window, apply);
  QObject::connect(edit, &QLineEdit::returnPressed, &window, apply);
  QObject::connect(cancel, &QPushButton::clicked, &window, &QDialog::reject);
  // Enter in the edit line already runs apply through returnPressed. An auto-default button would
  // be pressed by the same key as well and would run it a second time.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  window.exec();
}

void registerLayerAliasCommand(Designer& designer, const FrameWindowSource& frame) {
  const RoomCommands<Room::common> room;
  // The handlers keep a reference to the designer, which must therefore outlive the registered
  // command, but their own copy of the frame source. The parent window is looked up each time the
  // command runs.
  room.add(Command::openLayerAliasWindow,
           [&designer, frame] { openLayerAliasWindow(designer, parentWidgetOf(frame)); });
  // The same range test as in openLayerAliasWindow, so the command is offered exactly when the
  // window would open.
  room.setActsNow(Command::openLayerAliasWindow, [&designer] {
    const document::LabelDocument& doc = designer.document();
    return doc.currentObject >= 1 && doc.currentObject <= std::int32_t(doc.objectList.size());
  });
}

// True for an existing path that is not a directory. Errors such as a denied access go into ec and
// give false instead of throwing.
bool fileExists(const std::string& path) {
  std::error_code ec;
  auto status = std::filesystem::status(platform::toQString(path).toStdString(), ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// Handles waiting events for about 10 milliseconds at most. Slots and event handlers run inside
// this call, so a caller must expect its windows and data to have changed when it returns.
void pumpPendingMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }

void selectComboItemByText(QComboBox* combo, const QString& text) {
  for (int i = 0; i < combo->count(); ++i) {
    // The comparison is exact, including case. With duplicate texts the first one wins.
    if (combo->itemText(i) == text) {
      combo->setCurrentIndex(i);
      return;
    }
  }
}

}  // namespace qb::app
