/*
 * Drives the new-label dialog as a loop around one record: controls are read into NewLabelFields,
 * a rule changes it, the record is shown again, and the layout is computed into the open document
 * and drawn as a preview. Because the layouts write to the real document, a copy of its settings,
 * page and path is kept to undo them when the window is left without a new label.
 * SuppressControlEvents keeps the window's own writes from looking like typing, and recompute()
 * does nothing while it is in force. finished_ marks that the outcome is settled, after which
 * reject() no longer restores anything.
 */
#include "newlabel/new_label_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

#include "editor/panel/panel_widgets.h"
#include "newlabel/default_keys.h"
#include "newlabel/field_texts.h"
#include "newlabel/label_creation.h"
#include "newlabel/label_header.h"
#include "newlabel/label_layout.h"
#include "newlabel/new_label_window_names.h"
#include "newlabel/page_preview.h"
#include "newlabel/preview_canvas.h"
#include "newlabel/template_preview.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"
#include "print/output/printer_access.h"
#include "text/translation_hook.h"

namespace qb::newlabel {

namespace names = new_label_window;
namespace {

// Literals in this source are UTF-8; texts in the record and the document are GBK and go through
// platform::toQString instead.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }
std::string typed(const QLineEdit* box) { return platform::fromQString(box->text()); }

// Writes a box only when its text differs, so that the box the user types
// in keeps its cursor.
void showText(QLineEdit* box, const std::string& gbk) {
  const QString value = platform::toQString(gbk);
  if (box->text() != value) box->setText(value);
}

void showError(const std::string& gbkText) {
  platform::dialogs().message({platform::toQString(gbkText), u("Quilbar:"), platform::MessageIcon::Stop,
                               platform::MessageButtons::Ok});
}

// Index of the template page in outerTabs_; it has to match the order in which the pages are added
// to the tabs.
constexpr int kTemplatePage = 0;

}  // namespace

// The steps depend on their order: the open label is copied before the closing recompute()
// overwrites it, the handlers need the controls to exist, and the printer's resolution is
// refreshed before it is passed on with the defaults. The stored defaults are laid over what the
// freshly built controls hold, then shown.
NewLabelWindow::NewLabelWindow(document::LabelDocument& document, NewLabelHost& host, print::PrintRun& run,
                               QWidget* parent)
    : QDialog(parent), document_(document), host_(host), run_(run) {
  // 取消 puts back what the window's layouts write into the open label.
  if (document_.documentOpen == 1) {
    // The three copies are filled together, so restoreOpenLabel() tests only the first before it
    // uses them all. Without an open label they stay empty.
    savedSettings_ = document_.labelSettings;
    savedPage_ = document_.labelPage;
    savedPath_ = document_.currentFilePath;
  }
  {
    platform::SuppressControlEvents building;
    buildControls();
  }
  connectHandlers();
  fillTemplateTree();
  print::refreshPrinterNominalDpi();
  NewLabelFields f = fields();
  loadNewLabelDefaults(f, print::printerNominalDpi());
  showFields(f);
  recompute();
}

// Takes the texts exactly as typed, so they may be empty or no number. A combo without a selection
// gives -1.
NewLabelFields NewLabelWindow::fields() const {
  NewLabelFields f;
  f.noWindowAtStart = noWindowAtStart_->isChecked();
  f.ordinaryPrinter = ordinaryPrinter_->isChecked();
  f.pixelDriver = pixelDriver_->isChecked();
  f.resolutionItem = resolution_->currentIndex();
  f.paperItem = paper_->currentIndex();
  f.paperWidth = typed(paperWidth_);
  f.paperHeight = typed(paperHeight_);
  f.portrait = portrait_->isChecked();
  f.topMargin = typed(topMargin_);
  f.leftMargin = typed(leftMargin_);
  f.columnByColumn = columnByColumn_->isChecked();
  f.mirror = mirror_->isChecked();
  f.labelWidth = typed(labelWidth_);
  f.labelHeight = typed(labelHeight_);
  f.horizontalGap = typed(horizontalGap_);
  f.verticalGap = typed(verticalGap_);
  f.columns = typed(columns_);
  f.rows = typed(rows_);
  f.autoFit = autoFit_->isChecked();
  f.shape = kNoShape;
  // Runs downwards so that the lowest checked shape wins if several are checked; with none checked
  // the shape stays kNoShape.
  for (int shape = 3; shape >= 0; --shape)
    if (shapes_[shape]->isChecked()) f.shape = shape;
  f.cornerSize = typed(corner_);
  f.description = platform::fromQString(description_->toPlainText());
  f.showTipOnOpen = showTip_->isChecked();
  f.password = typed(password_);
  f.passwordAgain = typed(passwordAgain_);
  return f;
}

// Events are held back for the whole method: otherwise a changed box would start a recompute that
// reads the controls while half of them still show the old record.
void NewLabelWindow::showFields(const NewLabelFields& f) {
  platform::SuppressControlEvents writing;
  noWindowAtStart_->setChecked(f.noWindowAtStart);
  // Both radios of a pair are written. Qt ignores setChecked(false) on the checked button of an
  // exclusive group, so switching one off takes switching the other on.
  ordinaryPrinter_->setChecked(f.ordinaryPrinter);
  labelPrinter_->setChecked(!f.ordinaryPrinter);
  pixelDriver_->setChecked(f.pixelDriver);
  standardDriver_->setChecked(!f.pixelDriver);
  resolution_->setCurrentIndex(f.resolutionItem);
  paper_->setCurrentIndex(f.paperItem);
  showText(paperWidth_, f.paperWidth);
  showText(paperHeight_, f.paperHeight);
  portrait_->setChecked(f.portrait);
  landscape_->setChecked(!f.portrait);
  showText(topMargin_, f.topMargin);
  showText(leftMargin_, f.leftMargin);
  rowByRow_->setChecked(!f.columnByColumn);
  columnByColumn_->setChecked(f.columnByColumn);
  mirror_->setChecked(f.mirror);
  // The margin box itself serves both cases; with mirroring on, only its caption changes from left
  // to right.
  leftMarginCaption_->setText(
      platform::toQString(text::translated(platform::gbk(f.mirror ? "右边留空:" : "左边留空:"))));
  showText(labelWidth_, f.labelWidth);
  showText(labelHeight_, f.labelHeight);
  showText(horizontalGap_, f.horizontalGap);
  showText(verticalGap_, f.verticalGap);
  showText(columns_, f.columns);
  showText(rows_, f.rows);
  autoFit_->setChecked(f.autoFit);
  for (int shape = 0; shape < 4; ++shape) shapes_[shape]->setChecked(f.shape == shape);
  showText(corner_, f.cornerSize);
  // setPlainText would reset the cursor and the edit history of the box, so an unchanged text is
  // left alone.
  if (platform::fromQString(description_->toPlainText()) != f.description)
    description_->setPlainText(platform::toQString(f.description));
  showTip_->setChecked(f.showTipOnOpen);
  showText(password_, f.password);
  showText(passwordAgain_, f.passwordAgain);
  applyAvailability(f);
}

// For the counts and the corner the parent is switched, not the box: Qt disables children with
// their parent, so the whole spin control goes grey together.
void NewLabelWindow::applyAvailability(const NewLabelFields& f) {
  const FieldAvailability a = availabilityOf(f);
  paper_->setEnabled(a.paperCombo);
  paperWidth_->setEnabled(a.paperSize);
  paperHeight_->setEnabled(a.paperSize);
  rowByRow_->setEnabled(a.arrangement);
  columnByColumn_->setEnabled(a.arrangement);
  autoFit_->setEnabled(a.autoFit);
  columns_->parentWidget()->setEnabled(a.columns);
  rows_->parentWidget()->setEnabled(a.rows);
  resolution_->setEnabled(a.resolution);
  corner_->parentWidget()->setEnabled(a.cornerSize);
  cornerCaption_->setEnabled(a.cornerSize);
}

// The common path of the choice handlers: read the controls, let `apply` edit the record, show it,
// recompute. `apply` runs before this returns, so callers may collect a result from it by
// reference. Pass false for thenRecompute when the page is unaffected or when the rule itself
// decides.
template <typename Change>
void NewLabelWindow::change(Change&& apply, bool thenRecompute) {
  if (platform::controlEventsSuppressed()) return;
  NewLabelFields f = fields();
  apply(f);
  showFields(f);
  if (thenRecompute) recompute();
}

// The record is shown again right after the layout, before the outcome is judged, so the boxes
// follow it even when the layout is unusable. showFields() suppresses events, which keeps its
// writes from calling back into this method.
void NewLabelWindow::recompute() {
  if (platform::controlEventsSuppressed()) return;
  ++recomputations_;
  NewLabelFields f = fields();
  const LayoutOutcome outcome = recomputeNewLabelLayout(f, document_, run_);
  showFields(f);
  // Leaving here keeps pagePicture_ and the visible preview at the last usable layout, beside the
  // warning.
  if (!outcome.usable()) {
    warning_->setText(platform::toQString(outcome.warning));
    warning_->show();
    return;
  }
  // Labels that run past the paper are said, and the preview shows them cut.
  warning_->setText(platform::toQString(outcome.notice));
  warning_->setVisible(!outcome.notice.empty());
  const PreviewChoices choices{f.ordinaryPrinter, f.portrait, f.mirror, !f.columnByColumn};
  const PreviewGrid grid{outcome.across, outcome.down, outcome.labelsPerPage()};
  const int width = preview_->width(), height = preview_->height();
  drawNewLabelPreview(pagePicture_, width, height, document_.labelSettings, document_.labelPage, choices,
                      grid);
  // A page scaled to one side of the canvas that overflows the other is
  // composed again, smaller, so that the whole page shows with every line.
  const double fit =
      std::min(double(width) / pagePicture_.widthPixels(), double(height) / pagePicture_.heightPixels());
  // With a canvas of 300 by 400 and a page composed at 300 by 500, fit is min(1, 0.8) = 0.8. The
  // second pass gets 240 by 320, so a page that again fills the width comes to 240 by 400 and
  // fits.
  if (fit < 1.0)
    drawNewLabelPreview(pagePicture_, int(width * fit), int(height * fit), document_.labelSettings,
                        document_.labelPage, choices, grid);
  preview_->setPicture(pagePicture_.image());
}

// Recomputes on each change of the text, while the tidying of the number waits for the event
// filter to see the focus leave. A box whose parent is no SpinEdit simply has no stepping.
void NewLabelWindow::connectLengthBox(QLineEdit* box) {
  connect(box, &QLineEdit::textChanged, this, [this] { recompute(); });
  box->installEventFilter(this);
  if (auto* spin = qobject_cast<editor::SpinEdit*>(box->parentWidget()))
    connect(spin, &editor::SpinEdit::stepped, this, [this, box](int step) { stepLength(box, step > 0); });
}

void NewLabelWindow::connectCountBox(QLineEdit* box) {
  connect(box, &QLineEdit::textChanged, this, [this, box] {
    // Needed here as well as in recompute(): without it a count written by showFields() would be
    // bounded and rewritten in the middle of that method.
    if (platform::controlEventsSuppressed()) return;
    const std::string bounded = atLeastOne(typed(box));
    if (bounded != typed(box)) {
      // Writing the bounded text would otherwise emit textChanged and enter this handler again;
      // the single recompute follows below.
      platform::SuppressControlEvents writing;
      box->setText(platform::toQString(bounded));
    }
    recompute();
  });
  if (auto* spin = qobject_cast<editor::SpinEdit*>(box->parentWidget()))
    connect(spin, &editor::SpinEdit::stepped, this, [this, box](int step) { stepCount(box, step); });
}

// The buttons and the combo are connected through clicked and activated, which Qt emits for the
// user's actions and not for setChecked or setCurrentIndex. The text boxes use textChanged, which
// programmatic writes do emit, and so rely on the suppression.
void NewLabelWindow::connectHandlers() {
  for (QLineEdit* box : {labelWidth_, labelHeight_, horizontalGap_, verticalGap_, leftMargin_, topMargin_,
                         paperWidth_, paperHeight_})
    connectLengthBox(box);
  connect(corner_, &QLineEdit::textChanged, this, [this] { recompute(); });
  if (auto* spin = qobject_cast<editor::SpinEdit*>(corner_->parentWidget()))
    connect(spin, &editor::SpinEdit::stepped, this, [this](int step) { stepCorner(step); });
  connectCountBox(columns_);
  connectCountBox(rows_);
  connect(ordinaryPrinter_, &QAbstractButton::clicked, this, [this] { change(chooseOrdinaryPrinter); });
  connect(labelPrinter_, &QAbstractButton::clicked, this, [this] { change(chooseLabelPrinter); });
  connect(autoFit_, &QAbstractButton::clicked, this, [this](bool on) {
    // Set by the rule inside change(). It stays false when events are suppressed, so no recompute
    // slips through then.
    bool again = false;
    change([&](NewLabelFields& f) { again = chooseAutoFit(f, on, document_.labelSettings); }, false);
    if (again) recompute();
  });
  connect(paper_, &QComboBox::activated, this, [this](int item) {
    bool again = false;
    change([&](NewLabelFields& f) { again = choosePaperItem(f, item); }, false);
    if (again) recompute();
  });
  // The driver kind decides only whether the resolution combo can be used, which showFields()
  // takes care of, so the page is not laid out again.
  connect(standardDriver_, &QAbstractButton::clicked, this,
          [this] { change([](NewLabelFields& f) { f.pixelDriver = false; }, false); });
  connect(pixelDriver_, &QAbstractButton::clicked, this,
          [this] { change([](NewLabelFields& f) { f.pixelDriver = true; }, false); });
  connect(mirror_, &QAbstractButton::clicked, this,
          [this](bool on) { change([on](NewLabelFields& f) { f.mirror = on; }); });
  for (int shape = 0; shape < 4; ++shape)
    connect(shapes_[shape], &QAbstractButton::clicked, this,
            [this, shape] { change([shape](NewLabelFields& f) { chooseShape(f, shape); }); });
  const struct {
    QRadioButton* button;
    bool portrait;
  } orientations[] = {{portrait_, true}, {landscape_, false}};
  // The flag is copied into the handler, because the local table is gone by the time a button is
  // clicked.
  for (const auto& o : orientations)
    connect(o.button, &QAbstractButton::clicked, this,
            [this, p = o.portrait] { change([p](NewLabelFields& f) { f.portrait = p; }); });
  connect(rowByRow_, &QAbstractButton::clicked, this,
          [this] { change([](NewLabelFields& f) { f.columnByColumn = false; }); });
  connect(columnByColumn_, &QAbstractButton::clicked, this,
          [this] { change([](NewLabelFields& f) { f.columnByColumn = true; }); });
  connect(platform::findControl<QPushButton>(*this, names::确认), &QPushButton::clicked, this,
          [this] { confirm(); });
  connect(platform::findControl<QPushButton>(*this, names::取消), &QPushButton::clicked, this,
          [this] { reject(); });
  connect(platform::findControl<QPushButton>(*this, names::打开), &QPushButton::clicked, this,
          [this] { openOtherLabel(); });
  connect(platform::findControl<QPushButton>(*this, names::帮助), &QPushButton::clicked, this,
          [this] { showHelp(); });
  connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (item)
      fillTemplateList(
          categoryFolderOfSelection(templateFolder(), categories_, item->data(0, Qt::UserRole).toInt()));
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { openTemplateFromList(); });
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] { previewListTemplate(); });
  connect(outerTabs_, &QTabWidget::currentChanged, this, [this](int index) { enterTemplateTab(index); });
}

// The inner block ends the suppression before recompute(), which would return at once inside it.
// The new text thus causes exactly one recompute.
void NewLabelWindow::stepLength(QLineEdit* box, bool up) {
  {
    platform::SuppressControlEvents writing;
    box->setText(platform::toQString(steppedLength(typed(box), up)));
  }
  recompute();
}

void NewLabelWindow::stepCount(QLineEdit* box, int step) {
  {
    platform::SuppressControlEvents writing;
    box->setText(platform::toQString(steppedCount(typed(box), step)));
  }
  recompute();
}

void NewLabelWindow::stepCorner(int step) {
  // The corner's own spinner keeps between 1 and 350 millimetres.
  const double stepped = std::clamp(boxNumber(typed(corner_)) + step, 1.0, 350.0);
  // Written without suppression on purpose of the flow: textChanged starts the recompute. At a
  // limit, for example 350 + 1 clamped back to 350, an unchanged text emits nothing and the layout
  // stands.
  corner_->setText(platform::toQString(countText(stepped)));
}

// Two jobs: a length box losing focus has its text rewritten in the standard length form, and a
// left press on a child widget of a shape button chooses that shape. The first passes the event
// on, so the box still handles its focus; the second consumes the press.
bool NewLabelWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      // Only the notation is being tidied here; the typing has already caused its recompute.
      platform::SuppressControlEvents writing;
      box->setText(platform::toQString(lengthText(boxNumber(typed(box)))));
    }
  } else if (event->type() == QEvent::MouseButtonPress &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (int shape = 0; shape < 4; ++shape)
      if (watched->parent() == shapes_[shape]) {
        change([shape](NewLabelFields& f) { chooseShape(f, shape); });
        return true;
      }
  }
  return QDialog::eventFilter(watched, event);
}

// The position in categories_ is stored in the tree item and leads back from a click to its
// folder. A parent must stand before its children in categories_, since items holds only the
// entries made so far.
void NewLabelWindow::fillTemplateTree() {
  categories_ = templateCategoryItems(templateFolder());
  tree_->clear();
  std::vector<QTreeWidgetItem*> items;
  for (size_t i = 0; i < categories_.size(); ++i) {
    const CategoryItem& c = categories_[i];
    auto* item = c.parent < 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(items[size_t(c.parent)]);
    item->setText(0, platform::toQString(c.caption));
    item->setData(0, Qt::UserRole, int(i));
    items.push_back(item);
  }
  tree_->expandAll();
  const int first = firstTemplateCategory(categories_);
  if (first >= 0) tree_->setCurrentItem(items[size_t(first)]);
  // Called directly because setCurrentItem does not emit itemClicked. Without a first category the
  // index passed is negative.
  fillTemplateList(categoryFolderOfSelection(templateFolder(), categories_, first));
}

void NewLabelWindow::fillTemplateList(const std::string& folder) {
  list_->clear();
  for (const std::string& entry : templateEntries(folder)) list_->addItem(platform::toQString(entry));
}

std::optional<std::string> NewLabelWindow::listedTemplate() const {
  // Both tests are needed: Qt keeps the current row apart from the selection, and currentItem() is
  // used below without a null check.
  if (list_->selectedItems().isEmpty() || list_->currentRow() < 0) return std::nullopt;
  const std::string entry = platform::fromQString(list_->currentItem()->text());
  QTreeWidgetItem* category = tree_->currentItem();
  const int selected = category ? category->data(0, Qt::UserRole).toInt() : -1;
  return templatePath(categoryFolderOfSelection(templateFolder(), categories_, selected), entry);
}

// Three answers: nothing when another page shows or no row is selected, an empty string for a
// nameless entry, otherwise the path. confirm() makes the label from the fields only on the first.
std::optional<std::string> NewLabelWindow::selectedTemplate() const {
  if (outerTabs_->currentIndex() != kTemplatePage) return std::nullopt;
  std::optional<std::string> listed = listedTemplate();
  // A file named ".qbx" alone lists as an empty entry, which opens nothing.
  if (listed && list_->currentItem()->text().isEmpty()) return std::string{};
  return listed;
}

// When the file yields no preview, the info text keeps what it showed before.
void NewLabelWindow::previewListTemplate() {
  const std::optional<std::string> listed = listedTemplate();
  if (!listed) return;
  if (auto preview =
          previewTemplate(*listed, *templatePreview_, *templateRender_, host_.templateReadOptions()))
    templateInfo_->setText(platform::toQString(templateInfoText(*preview)));
}

void NewLabelWindow::enterTemplateTab(int index) {
  // A row the user has already selected survives switching tabs; only an unselected, non-empty
  // list gets its first row.
  if (index != kTemplatePage || !list_->selectedItems().isEmpty() || list_->count() == 0) return;
  {
    // The one preview below is the page's; the selection itself draws none.
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(0);
  }
  previewListTemplate();
}

// The passwords are compared first, for templates too. A refusal or a template that does not open
// leaves the window up with finished_ still false, so cancelling afterwards still restores the
// open label.
void NewLabelWindow::confirm() {
  const NewLabelFields f = fields();
  if (!passwordsAgree(f.password, f.passwordAgain)) {
    showError(text::translated(platform::gbk("重复输入的密码不相同！")));
    return;
  }
  if (const std::optional<std::string> chosen = selectedTemplate()) {
    // Stored before the template is tried, so the choices are remembered even if it fails to open.
    // On the other branch they are stored only once the fields have been accepted.
    writeNewLabelDefaults(f);
    if (chosen->empty() || !makeLabelFromTemplate(document_, *chosen, host_)) return;
  } else {
    if (const std::string refusal = fieldsRefusal(f); !refusal.empty()) {
      showError(refusal);
      return;
    }
    writeNewLabelDefaults(f);
    makeLabelFromFields(document_, f, host_);
  }
  // Set before closing, so that a following reject() cannot put the old settings over the new
  // label.
  finished_ = true;
  accept();
}

// A double-click takes a shorter way than confirm(): the passwords are not compared and no
// defaults are written.
void NewLabelWindow::openTemplateFromList() {
  const std::optional<std::string> chosen = selectedTemplate();
  if (!chosen || chosen->empty() || !makeLabelFromTemplate(document_, *chosen, host_)) return;
  finished_ = true;
  accept();
}

// Copies rather than moves, because it can run twice: openOtherLabel() restores, the user cancels
// the file dialog, and a later cancel of the window restores again.
void NewLabelWindow::restoreOpenLabel() {
  if (document_.documentOpen != 1 || !savedSettings_) return;
  document_.labelSettings = *savedSettings_;
  document_.labelPage = *savedPage_;
  document_.currentFilePath = *savedPath_;
}

void NewLabelWindow::openOtherLabel() {
  // The label is saved, if the user wants it, as it was before the window.
  restoreOpenLabel();
  labelToOpen_ = host_.chooseLabelToOpen();
  if (!labelToOpen_) {
    // The restore above took the layout out of the document; this writes it back so that document
    // and preview match the fields again.
    recompute();
    return;
  }
  finished_ = true;
  // Ends with the rejected result, so a caller tells this from a cancel by labelToOpen().
  QDialog::reject();
}

void NewLabelWindow::showHelp() {
  host_.openHelpTopic(outerTabs_->currentIndex() == kTemplatePage ? "/gnjs/2.htm" : "/gnjs/1.htm");
}

// Restores at most once, and not after a label was made or another file chosen; later calls only
// close the dialog.
void NewLabelWindow::reject() {
  if (!finished_) restoreOpenLabel();
  finished_ = true;
  QDialog::reject();
}

void NewLabelWindow::closeEvent(QCloseEvent* event) {
  // Sends the close box through the same restoring path as cancel before the event is accepted.
  reject();
  event->accept();
}

}  // namespace qb::newlabel
