#include "editor/panel/panel_widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QValidator>
#include <algorithm>
#include <map>

#include "editor/dialogs/colour_dialog.h"
#include "editor/panel/colour_well.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_control_factories.h"
#include "editor/panel/panel_names.h"
#include "platform/programming_errors.h"
#include "platform/ui/named_controls.h"

namespace qb::editor {
namespace {

// A page's size while its controls are placed, before the tallest is known.
constexpr int kFirstPageHeight = 810;
// Below a page's lowest control, and the tab control's frame around a page.
constexpr int kPageFoot = 8;
constexpr int kPageFrame = 10;
constexpr const char* kTallestPageProperty = "qbTallestPageHeight";

QString u(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

constexpr int kRowHeight = kPanelRowHeight;
constexpr int kBoxHeight = kPanelBoxHeight;
constexpr int kMargin = kPanelMargin;
const char* const kRulesProperty = "qbEditRules";

// QLineEdit's own "no limit".
constexpr int kNoLimit = 32767;

// A box's limit bounds what the user types, never what it holds: a text
// longer than the rules allow (stored by a label file, or written while
// another symbology's rules held) stays whole, and the box takes no more
// than it holds then.
void fitMaxLength(QLineEdit* e) {
  const QVariant v = e->property(kRulesProperty);
  const int limit = v.isValid() ? v.toList()[2].toInt() : 0;
  e->setMaxLength(std::max(limit > 0 ? limit : kNoLimit, int(e->text().size())));
}

// The run time's input rules of an edit box: digits only, typed letters as capitals.
class EditRulesValidator : public QValidator {
 public:
  EditRulesValidator(const EditRules& rules, QObject* parent) : QValidator(parent), rules_(rules) {}
  State validate(QString& input, int& /*pos*/) const override {
    if (rules_.caseConversion == 2) input = input.toUpper();
    if (rules_.inputMode == 3)
      for (QChar ch : input)
        if (!ch.isDigit()) return Invalid;
    return Acceptable;
  }

 private:
  EditRules rules_;
};

// Where the next control of a container goes.
struct Cursor {
  QWidget* widget = nullptr;
  int x = kMargin;
  int y = kMargin + 2;
  int rowHeight = 0;
};

// The rows of a page. A row whose every control is hidden gives its height
// to the rows below it: the tab controls and frames that a fill hides would
// otherwise leave holes that push the page's last rows out of sight.
class PageRows : public QObject {
 public:
  explicit PageRows(QWidget* page) : QObject(page) {}

  void startRow(int top) { rows_.push_back(Row{top, 0, {}}); }
  void addToRow(QWidget* w, int height) {
    Row& row = rows_.back();
    row.widgets.push_back(w);
    row.height = std::max(row.height, height);
    w->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) reflow();
    return QObject::eventFilter(watched, event);
  }

 private:
  struct Row {
    int top;
    int height;
    std::vector<QPointer<QWidget>> widgets;
  };

  void reflow() {
    if (rows_.empty()) return;
    int y = rows_.front().top;
    for (Row& row : rows_) {
      bool shown = false;
      for (const QPointer<QWidget>& w : row.widgets) shown = shown || (w && !w->isHidden());
      if (!shown) continue;
      // Each control keeps its place within the row.
      for (const QPointer<QWidget>& w : row.widgets)
        if (w) w->move(w->x(), w->y() - row.top + y);
      row.top = y;
      y += row.height;
    }
  }

  std::vector<Row> rows_;
};

class PageBuilder : private ControlPlacement {
 public:
  PageBuilder(QWidget* page, int top) : rows_(new PageRows(page)) {
    cursors_[ControlPlace{}] = Cursor{page, kMargin, kMargin + 2 + top};
  }

  void add(const ControlEntry& entry) {
    Cursor& c = cursors_[entry.parent];
    if (!c.widget) return;
    const bool newRow = !entry.sameRow || c.rowHeight == 0;
    if (!entry.sameRow && c.rowHeight > 0) {
      c.y += c.rowHeight;
      c.x = kMargin;
      c.rowHeight = 0;
    }
    // Only the page's own rows move up; a frame or tab page keeps its places.
    const bool pageRow = entry.parent.onPage();
    if (pageRow && newRow) rows_->startRow(c.y);
    int right = c.widget->width() - kMargin;
    QLabel* label = nullptr;
    if (hasCaptionBefore(entry) && !entry.caption.empty()) {
      label = new QLabel(u(entry.caption), c.widget);
      int w = label->fontMetrics().horizontalAdvance(label->text()) + 4;
      label->setGeometry(c.x, c.y + 2, w, kBoxHeight - 2);
      c.x += w + 2;
      if (pageRow) rows_->addToRow(label, kRowHeight);
    }
    QWidget* w = createPanelControl(entry, c.widget, *this);
    // The caption names its box to a screen reader (Qt on Linux reads a combo by its item).
    if (label) label->setBuddy(w);
    int width = entry.width > 0 ? entry.width : naturalWidth(entry, w, right - c.x);
    width = std::min(width, std::max(20, right - c.x));
    int height = panelControlHeight(entry);
    w->setGeometry(c.x, c.y, width, height);
    c.x += width + 4;
    c.rowHeight = std::max(c.rowHeight, height + (kRowHeight - kBoxHeight));
    if (pageRow) rows_->addToRow(w, c.rowHeight);
    if (entry.kind == ControlKind::Frame) cursors_[ControlPlace{entry.name}] = Cursor{w, kMargin, 2};
  }

 private:
  static bool hasCaptionBefore(const ControlEntry& s) {
    switch (s.kind) {
      case ControlKind::Edit:
      case ControlKind::Spin:
      case ControlKind::Combo:
      case ControlKind::EditCombo:
      case ControlKind::Colour:
        return true;
      default:
        return false;
    }
  }

  static int naturalWidth(const ControlEntry& s, QWidget* w, int rest) {
    switch (s.kind) {
      case ControlKind::Colour:
        return 48;
      case ControlKind::Check:
      case ControlKind::Radio:
      case ControlKind::Button:
      case ControlKind::Caption:
        return std::min(rest, w->fontMetrics().horizontalAdvance(u(s.caption)) + 28);
      default:
        return rest;
    }
  }

  QButtonGroup* radioGroup(const ControlEntry& s, QWidget* parent) override {
    QButtonGroup*& group = groups_[{s.parent, s.group}];
    if (!group) {
      group = new QButtonGroup(parent);
      group->setExclusive(true);
    }
    return group;
  }

  void addContainer(const ControlPlace& place, QWidget* container) override {
    cursors_[place] = Cursor{container};
  }

  std::map<ControlPlace, Cursor> cursors_;
  std::map<std::pair<ControlPlace, int>, QButtonGroup*> groups_;
  PageRows* rows_;
};

template <typename T>
T* as(QWidget* w) {
  return qobject_cast<T*>(w);
}

QList<QAction*> buttonsOf(QToolBar* bar) {
  QList<QAction*> buttons;
  for (QAction* a : bar->actions())
    if (!a->isSeparator()) buttons.push_back(a);
  return buttons;
}

}  // namespace

SpinEdit::SpinEdit(platform::ControlName name, QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)) {
  platform::named(edit_, name);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_);
  for (int direction : {+1, -1}) {
    auto* b = new QToolButton(this);
    b->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
    b->setObjectName(name.text() + (direction > 0 ? "_上" : "_下"));
    // Named after the box once the window's boxes have their names.
    b->setAccessibleName(direction > 0 ? "增加" : "减少");
    b->setFixedWidth(14);
    layout->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, direction] { emit stepped(direction); });
  }
}

void ClickPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit pressed();
  QLabel::mousePressEvent(event);
}

void buildPropertyPages(QTabWidget* pages, int contentTop) {
  while (pages->count() > 0) {
    QWidget* old = pages->widget(0);
    pages->removeTab(0);
    delete old;
  }
  for (const PageTable& entry : propertyPages()) {
    auto* page = new QWidget;
    page->resize(pages->width() - 8, kFirstPageHeight);
    PageBuilder builder(page, contentTop);
    for (const ControlEntry& control : entry.controls) builder.add(control);
    pages->addTab(page, u(entry.caption));
  }
  // Measured once, from the controls the tables placed: controls the frame
  // lays onto a page later follow the panel's height and would chase it.
  int lowest = 0;
  for (int i = 0; i < pages->count(); ++i)
    for (const QWidget* control : pages->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      lowest = std::max(lowest, control->geometry().bottom());
  pages->setProperty(kTallestPageProperty, lowest + kPageFoot + kPageFrame);
}

int tallestPageHeight(const QTabWidget* pages) {
  const QVariant height = pages->property(kTallestPageProperty);
  if (!height.isValid())
    platform::reportProgrammingError("tallestPageHeight: the property pages are not built");
  return height.toInt();
}

QWidget* WidgetControls::widget(platform::ControlName name) const {
  QWidget* w = find(name);
  // Once the panel is gone (closing down) nothing is there to address.
  if (!w && root_)
    platform::reportProgrammingError("the property panel has no control \"" + std::string(name.utf8()) +
                                     "\"");
  return w;
}

QWidget* WidgetControls::find(platform::ControlName name) const {
  if (!root_) return nullptr;
  QString key = name.text();
  auto it = cache_.find(key);
  if (it != cache_.end() && it.value()) return it.value();
  QWidget* w = root_->objectName() == key ? root_.data() : root_->findChild<QWidget*>(key);
  if (w) cache_.insert(key, w);
  return w;
}

QString WidgetControls::text(platform::ControlName name) const {
  QWidget* w = widget(name);
  if (auto* e = as<QLineEdit>(w)) return e->text();
  if (auto* c = as<QComboBox>(w)) return c->currentText();
  if (auto* t = as<QTextEdit>(w)) return t->toPlainText();
  if (auto* b = as<QAbstractButton>(w)) return b->text();
  if (auto* l = as<QLabel>(w)) return l->text();
  return {};
}

void WidgetControls::setText(platform::ControlName name, const QString& text) {
  QWidget* w = widget(name);
  if (auto* e = as<QLineEdit>(w)) {
    // Room first: a box cuts what is longer than its limit.
    e->setMaxLength(std::max(e->maxLength(), int(text.size())));
    e->setText(text);
    fitMaxLength(e);
  } else if (auto* c = as<QComboBox>(w)) {
    if (c->isEditable()) c->setEditText(text);
  } else if (auto* t = as<QTextEdit>(w)) {
    if (t->toPlainText() != text) t->setPlainText(text);
  } else if (auto* b = as<QAbstractButton>(w)) {
    // A control named after its caption keeps being named after it.
    if (b->accessibleName() == b->text()) b->setAccessibleName(text);
    b->setText(text);
  } else if (auto* l = as<QLabel>(w)) {
    if (l->accessibleName() == l->text()) l->setAccessibleName(text);
    l->setText(text);
  }
}

bool WidgetControls::checked(platform::ControlName name) const {
  auto* b = as<QAbstractButton>(widget(name));
  return b && b->isChecked();
}

void WidgetControls::setChecked(platform::ControlName name, bool on) {
  auto* b = as<QAbstractButton>(widget(name));
  if (!b) return;
  // Radios may all be unchecked: the group lets go for the one write.
  QButtonGroup* group = b->group();
  bool exclusive = group && group->exclusive();
  if (exclusive && !on) group->setExclusive(false);
  b->setChecked(on);
  if (exclusive && !on) group->setExclusive(true);
}

bool WidgetControls::enabled(platform::ControlName name) const {
  QWidget* w = widget(name);
  return w && w->isEnabled();
}

void WidgetControls::setEnabled(platform::ControlName name, bool on) {
  QWidget* w = widget(name);
  if (!w) return;
  if (auto* spin = as<SpinEdit>(w->parentWidget())) w = spin;
  w->setEnabled(on);
}

bool WidgetControls::visible(platform::ControlName name) const {
  QWidget* w = widget(name);
  return w && !w->isHidden();
}

void WidgetControls::setVisible(platform::ControlName name, bool on) {
  if (QWidget* w = widget(name)) w->setVisible(on);
}

int WidgetControls::currentIndex(platform::ControlName name) const {
  QWidget* w = widget(name);
  if (auto* c = as<QComboBox>(w)) return c->currentIndex();
  if (auto* t = as<QTabWidget>(w)) return t->currentIndex();
  return -1;
}

void WidgetControls::setCurrentIndex(platform::ControlName name, int index) {
  QWidget* w = widget(name);
  if (auto* c = as<QComboBox>(w)) c->setCurrentIndex(index < c->count() ? index : -1);
  if (auto* t = as<QTabWidget>(w)) t->setCurrentIndex(index);
}

int WidgetControls::count(platform::ControlName name) const {
  QWidget* w = widget(name);
  if (auto* c = as<QComboBox>(w)) return c->count();
  if (auto* t = as<QTabWidget>(w)) return t->count();
  return 0;
}

QString WidgetControls::itemText(platform::ControlName name, int index) const {
  auto* c = as<QComboBox>(widget(name));
  return c ? c->itemText(index) : QString();
}

int WidgetControls::itemValue(platform::ControlName name, int index) const {
  auto* c = as<QComboBox>(widget(name));
  return c ? c->itemData(index).toInt() : 0;
}

void WidgetControls::clearItems(platform::ControlName name) {
  if (auto* c = as<QComboBox>(widget(name))) c->clear();
}

void WidgetControls::addItem(platform::ControlName name, const QString& text, int value) {
  auto* c = as<QComboBox>(widget(name));
  if (!c) return;
  // An item added to a list that shows none leaves it showing none: Qt
  // would make the first item current, and a field list would then show a
  // field the object is not bound to. The text of an editable combo stays.
  const bool none = c->currentIndex() < 0;
  const QString typed = c->isEditable() ? c->currentText() : QString();
  c->addItem(text, value);
  if (none && c->currentIndex() >= 0) {
    c->setCurrentIndex(-1);
    if (c->isEditable()) c->setEditText(typed);
  }
}

void WidgetControls::removeItem(platform::ControlName name, int index) {
  if (auto* c = as<QComboBox>(widget(name))) c->removeItem(index);
}

std::int32_t WidgetControls::colour(platform::ControlName name) const {
  QWidget* w = widget(name);
  if (auto* well = as<ColourWell>(w)) return well->colour();
  if (auto* edit = as<QLineEdit>(w)) return fromWindowsColour(edit->palette().color(QPalette::Base));
  return 0;
}

void WidgetControls::setColour(platform::ControlName name, std::int32_t rgb) {
  QWidget* w = widget(name);
  if (auto* well = as<ColourWell>(w)) {
    well->setColour(rgb);
  } else if (auto* edit = as<QLineEdit>(w)) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, windowsColour(rgb));
    edit->setPalette(palette);
  }
}

void WidgetControls::setTextColour(platform::ControlName name, std::int32_t rgb) {
  QWidget* w = widget(name);
  if (!w) return;
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, windowsColour(rgb));
  w->setPalette(palette);
}

std::int32_t WidgetControls::textColour(platform::ControlName name) const {
  QWidget* w = widget(name);
  return w ? fromWindowsColour(w->palette().color(QPalette::WindowText)) : 0;
}

bool WidgetControls::buttonChecked(platform::ControlName name, int button) const {
  auto* bar = as<QToolBar>(widget(name));
  if (!bar) return false;
  QList<QAction*> buttons = buttonsOf(bar);
  return button >= 0 && button < buttons.size() && buttons[button]->isChecked();
}

void WidgetControls::setButtonChecked(platform::ControlName name, int button, bool on) {
  auto* bar = as<QToolBar>(widget(name));
  if (!bar) return;
  QList<QAction*> buttons = buttonsOf(bar);
  if (button >= 0 && button < buttons.size()) buttons[button]->setChecked(on);
}

EditRules WidgetControls::editRules(platform::ControlName name) const {
  QWidget* w = widget(name);
  if (!w) return {};
  QVariant v = w->property(kRulesProperty);
  if (!v.isValid()) return {};
  QList<QVariant> r = v.toList();
  return EditRules{r[0].toInt(), r[1].toInt(), r[2].toInt()};
}

void applyEditRules(QLineEdit* e, const EditRules& rules) {
  e->setProperty(kRulesProperty, QList<QVariant>{rules.inputMode, rules.caseConversion, rules.maxLength});
  fitMaxLength(e);
  delete e->validator();
  if (rules.inputMode != 0 || rules.caseConversion != 0) e->setValidator(new EditRulesValidator(rules, e));
}

void WidgetControls::setEditRules(platform::ControlName name, const EditRules& rules) {
  if (auto* e = as<QLineEdit>(widget(name))) applyEditRules(e, rules);
}

void WidgetControls::setFocus(platform::ControlName name) {
  if (QWidget* w = widget(name)) w->setFocus();
}

}  // namespace qb::editor
