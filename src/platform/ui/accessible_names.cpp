#include "platform/ui/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWidget>
#include <optional>

#include "platform/ui/accessible_combo_box.h"
#include "platform/ui/accessible_popups.h"
#include "platform/ui/accessible_tab_bar.h"

namespace qb::platform {
namespace {

bool operable(const QWidget* w) {
  if (qobject_cast<const QHeaderView*>(w)) return false;
  // A combo's edit box and drop-down list are named by the combo.
  if (qobject_cast<const QComboBox*>(w->parentWidget())) return false;
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w);
}

QString accessibleNameOf(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

// A caption as a screen reader should say it: without its mnemonic
// ("读入(&R)" is 读入) and the colon that ends a label.
QString spokenCaption(QString caption) {
  static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)"));
  caption.remove(mnemonic).remove('&');
  caption = caption.trimmed();
  while (caption.endsWith(':') || caption.endsWith(QChar(0xFF1A))) caption.chop(1);
  return caption.trimmed();
}

// The caption a sibling lends the control beside it: a label's, or on the
// same row that of the check box or radio button that switches the control
// on ("阈值" before its box, "其他" before the separator it takes).
QString lentCaption(const QWidget* sibling, bool sameRow) {
  if (auto* label = qobject_cast<const QLabel*>(sibling))
    return label->buddy() ? QString() : label->text().trimmed();
  if (auto* choice = qobject_cast<const QAbstractButton*>(sibling);
      choice && sameRow &&
      (qobject_cast<const QCheckBox*>(choice) || qobject_cast<const QRadioButton*>(choice)))
    return choice->text().trimmed();
  return {};
}

QString labelText(QLayoutItem* item, bool sameRow) {
  return item && item->widget() ? lentCaption(item->widget(), sameRow) : QString();
}

// The label that stands before `w` in a layout of its parent: to its left
// in the row of a grid or a horizontal box, or above it in a column.
std::optional<QString> labelInLayout(QLayout* layout, QWidget* w) {
  if (!layout) return std::nullopt;
  const int index = layout->indexOf(w);
  if (index >= 0) {
    if (auto* form = qobject_cast<QFormLayout*>(layout))
      if (QWidget* label = form->labelForField(w); label && qobject_cast<QLabel*>(label))
        return static_cast<QLabel*>(label)->text();
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
      int row = 0, column = 0, rows = 0, columns = 0;
      grid->getItemPosition(index, &row, &column, &rows, &columns);
      if (QString text = labelText(column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr, true);
          !text.isEmpty())
        return text;
      if (QString text = labelText(row > 0 ? grid->itemAtPosition(row - 1, column) : nullptr, false);
          !text.isEmpty())
        return text;
      return std::nullopt;
    }
    auto* box = qobject_cast<QBoxLayout*>(layout);
    const bool row =
        box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft);
    if (QString text = labelText(index > 0 ? layout->itemAt(index - 1) : nullptr, row); !text.isEmpty())
      return text;
    return std::nullopt;
  }
  for (int i = 0; i < layout->count(); ++i)
    if (std::optional<QString> found = labelInLayout(layout->itemAt(i)->layout(), w)) return found;
  return std::nullopt;
}

// Whether another control of `parent` stands on the row `y` between the
// columns `from` and `to`.
bool controlBetween(QWidget* parent, QWidget* w, int from, int to, int y) {
  for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == w || qobject_cast<QLabel*>(other) || qobject_cast<QCheckBox*>(other) ||
        qobject_cast<QRadioButton*>(other))
      continue;
    const QRect g = other->geometry();
    if (g.top() <= y && g.bottom() >= y && g.left() >= from && g.right() <= to) return true;
  }
  return false;
}

// The label placed beside `w` by its geometry, in windows laid out by
// hand: on its row to its left, else just above it.
std::optional<QString> labelBeside(QWidget* w) {
  QWidget* parent = w->parentWidget();
  if (!parent) return std::nullopt;
  const QRect box = w->geometry();
  std::optional<QString> best;
  int bestGap = 0;
  for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (sibling == w) continue;
    const QRect l = sibling->geometry();
    const int centre = l.center().y();
    const bool sameRow = centre >= box.top() - 2 && centre <= box.bottom() + 2 && l.right() <= box.left() + 2;
    const bool above = l.bottom() <= box.top() + 2 && box.top() - l.bottom() <= 10 &&
                       l.left() < box.right() && l.right() > box.left();
    if (!sameRow && !above) continue;
    const QString caption = lentCaption(sibling, sameRow);
    if (caption.isEmpty()) continue;
    // The label of a control between the two is that control's.
    if (sameRow && controlBetween(parent, w, l.right(), box.left(), centre)) continue;
    // A label on the row counts before one above it.
    const int gap = sameRow ? box.left() - l.right() : 1000 + box.top() - l.bottom();
    if (sameRow && gap > 120) continue;
    if (!best || gap < bestGap) best = caption, bestGap = gap;
  }
  return best;
}

// The label that names `w`: its buddy, the label before it in its
// parent's layout, or, in a window laid out by hand, the one beside it.
std::optional<QString> labelFor(QWidget* w) {
  for (QLabel* label : w->window()->findChildren<QLabel*>())
    if (label->buddy() == w) return label->text();
  QWidget* parent = w->parentWidget();
  if (!parent) return std::nullopt;
  if (parent->layout()) return labelInLayout(parent->layout(), w);
  return labelBeside(w);
}

// What names an unnamed control: its label, or its tooltip. An edit inside
// a compound box of its own (an edit with its spinner buttons) takes the
// box's label.
QString captionFor(QWidget* w) {
  std::optional<QString> text = labelFor(w);
  QWidget* box = w->parentWidget();
  if (!text && box && !box->isWindow() && !qobject_cast<QGroupBox*>(box) && box->children().size() <= 4 &&
      box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).isEmpty())
    text = labelFor(box);
  return spokenCaption(text ? *text : w->toolTip());
}

// Qt reports a radio button that is not auto-exclusive (ours may all be
// unticked) as a check box; screen readers should hear a radio button.
class RadioButtonAccessible : public QAccessibleWidget {
 public:
  explicit RadioButtonAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::RadioButton) {}
  QString text(QAccessible::Text t) const override {
    // Its own caption before what Qt would lend it (a group box's title,
    // the same for every button of the group).
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      const QString caption = spokenCaption(radio()->text());
      if (!caption.isEmpty()) return caption;
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = radio()->isChecked();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction()) {
      if (radio()->isEnabled()) radio()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* programRoles(const QString& className, QObject* object) {
  if (QAccessibleInterface* owner = popupOwnerAccessible(object)) return owner;
  if (className == QLatin1String("QRadioButton") && object && object->isWidgetType())
    return new RadioButtonAccessible(static_cast<QWidget*>(object));
  if (className == QLatin1String("QTabBar") && object && object->isWidgetType())
    return accessibleTabBar(static_cast<QWidget*>(object));
  if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
    return accessibleComboBox(static_cast<QWidget*>(object));
  return nullptr;
}

// Captions that say what a button does but not to what: a step button of a
// box, a window's 设置 for one of its options.
bool saysNotWhat(const QString& name) {
  static const QStringList generic = {QStringLiteral("+"),    QStringLiteral("-"),    QStringLiteral("增加"),
                                      QStringLiteral("减少"), QStringLiteral("设置"), QStringLiteral("▲"),
                                      QStringLiteral("▼")};
  return generic.contains(name);
}

// What a button belongs to: the box its step buttons are named after, else
// the label or check box before it, else its group's title. The button
// before it is no owner: on a toolbar it is only the neighbouring tool.
QString ownerName(QAbstractButton* b) {
  QWidget* parent = b->parentWidget();
  if (!parent) return {};
  for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (sibling != b && qobject_cast<QLineEdit*>(sibling) && !sibling->objectName().isEmpty() &&
        b->objectName().startsWith(sibling->objectName()))
      return accessibleNameOf(sibling).trimmed();
  if (std::optional<QString> label = labelFor(b)) return spokenCaption(*label);
  if (parent->layout()) {
    const int index = parent->layout()->indexOf(b);
    if (index > 0)
      if (QWidget* before = parent->layout()->itemAt(index - 1)->widget())
        if (auto* check = qobject_cast<QCheckBox*>(before)) return spokenCaption(check->text());
  }
  if (auto* group = qobject_cast<QGroupBox*>(parent)) return spokenCaption(group->title());
  return {};
}

// Buttons that read alike in one window, or read only what they do, take
// the name of what they belong to ("增加 标签数量", "设置 打印页码"), so
// that a screen reader's list of them can be told apart.
void tellButtonsApart(QWidget* root) {
  QHash<QString, int> readings;
  const QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
  for (QAbstractButton* b : buttons) ++readings[spokenCaption(accessibleNameOf(b))];
  for (QAbstractButton* b : buttons) {
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) continue;
    const QString name = spokenCaption(accessibleNameOf(b));
    if (name.isEmpty() || (readings.value(name) < 2 && !saysNotWhat(name))) continue;
    const QString owner = ownerName(b);
    if (!owner.isEmpty() && owner != name && !name.endsWith(owner))
      b->setAccessibleName(name + QChar(' ') + owner);
  }
}

}  // namespace

void installAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(programRoles);
    return true;
  }();
  (void)installed;
}

void nameUnnamedControls(QWidget* root) {
  installAccessibleRoles();
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // Qt's own helpers (toolbar and menu-bar extension arrows) are named qt_….
    if (!operable(w) || w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")))
      continue;
    // Qt lends a control in a group box the group's title when nothing
    // else names it: a whole group of boxes would read the same.
    const QString current = accessibleNameOf(w).trimmed();
    auto* group = qobject_cast<QGroupBox*>(w->parentWidget());
    if (!current.isEmpty() &&
        !(group && w->accessibleName().isEmpty() && current == group->title().trimmed()))
      continue;
    QString caption = captionFor(w);
    // A list alone in its group box is named by the group's title, before
    // its own internal name.
    if (caption.isEmpty() && group) caption = spokenCaption(group->title());
    w->setAccessibleName(caption.isEmpty() ? w->objectName() : caption);
  }
  tellButtonsApart(root);
}

}  // namespace qb::platform
