#include "editor/panel/panel_control_factories.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <iterator>

#include "editor/panel/colour_well.h"
#include "editor/panel/panel_widgets.h"
#include "platform/ui/named_controls.h"

namespace qb::editor {
namespace {

QString u(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// The panel's page strips hold a few short captions in a narrow panel:
// tabs with a thin margin beside the caption show them all instead of
// scroll arrows beside a cut caption.
class NarrowTabsStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 8;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// What a factory is handed: the row, its name and caption as Qt texts, the
// parent and the page's placement.
struct Making {
  const ControlEntry& entry;
  const QString& name;
  const QString& caption;
  QWidget* parent;
  ControlPlacement& placement;
};

QWidget* makeCaption(const Making& m) { return new QLabel(m.caption, m.parent); }

QWidget* makeEdit(const Making& m) { return new QLineEdit(u(m.entry.starts), m.parent); }

QWidget* makeSpin(const Making& m) {
  auto* spin = new SpinEdit(m.entry.name, m.parent);
  spin->edit()->setText(u(m.entry.starts));
  if (!m.caption.isEmpty()) spin->edit()->setAccessibleName(m.caption);
  return spin;
}

QWidget* makeCombo(const Making& m) {
  auto* combo = new QComboBox(m.parent);
  combo->setEditable(m.entry.kind == ControlKind::EditCombo);
  for (const ComboItem& item : m.entry.items) combo->addItem(u(item.text), item.value);
  combo->setCurrentIndex(m.entry.start < int(m.entry.items.size()) ? m.entry.start : -1);
  // A screen reader reads the typed-into box by its own name.
  if (combo->lineEdit() && !m.caption.isEmpty()) combo->lineEdit()->setAccessibleName(m.caption);
  return combo;
}

QWidget* makeCheck(const Making& m) { return new QCheckBox(m.caption, m.parent); }

QWidget* makeRadio(const Making& m) {
  auto* radio = new QRadioButton(m.caption, m.parent);
  radio->setAutoExclusive(false);
  if (m.entry.group != 0) m.placement.radioGroup(m.entry, m.parent)->addButton(radio);
  return radio;
}

QWidget* makeButton(const Making& m) { return new QPushButton(m.caption, m.parent); }

QWidget* makeColour(const Making& m) { return new ColourWell(m.parent); }

QWidget* makeToolbar(const Making& m) {
  auto* bar = new QToolBar(m.parent);
  bar->setIconSize(QSize(16, 16));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Buttons whose captions do not fit in one row stand one above the other.
  if (m.entry.rows > 1) bar->setOrientation(Qt::Vertical);
  // No handle, no spacing and narrow padding, so that a row of
  // captions fits the page's width without an overflow menu.
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->layout()->setContentsMargins(0, 0, 0, 0);
  bar->layout()->setSpacing(0);
  bar->setStyleSheet(
      QStringLiteral("QToolBar { border: 0; padding: 0; spacing: 0; }"
                     "QToolButton { padding: 1px 1px; margin: 0; }"));
  for (const QString& button : m.caption.split('|')) {
    QAction* action = bar->addAction(button);
    action->setCheckable(true);
    action->setToolTip(button);
    // As wide as its caption and a thin frame: the style's own margins
    // would push a row's last button into the overflow menu.
    if (QWidget* b = bar->widgetForAction(action))
      b->setFixedWidth(b->fontMetrics().horizontalAdvance(button) + 8);
  }
  return bar;
}

QWidget* makeTabs(const Making& m) {
  auto* tabs = new QTabWidget(m.parent);
  const int height = panelControlHeight(m.entry);
  tabs->resize(m.parent->width() - 2 * kPanelMargin, height);
  const QStringList pages = m.caption.split('|');
  for (int i = 0; i < pages.size(); ++i) {
    auto* page = new QWidget;
    page->resize(tabs->width() - 6, height - 28);
    tabs->addTab(page, pages[i]);
    m.placement.addContainer({m.entry.name, i}, page);
  }
  auto* narrow = new NarrowTabsStyle;
  narrow->setParent(tabs);
  tabs->tabBar()->setStyle(narrow);
  tabs->setUsesScrollButtons(true);
  return tabs;
}

QWidget* makeFrame(const Making& m) {
  auto* frame = new QFrame(m.parent);
  frame->resize(m.parent->width() - 2 * kPanelMargin, panelControlHeight(m.entry));
  return frame;
}

QWidget* makeTextBox(const Making& m) {
  auto* box = new QTextEdit(m.parent);
  box->setAcceptRichText(false);
  return box;
}

QWidget* makePicture(const Making& m) {
  auto* picture = new ClickPicture(m.parent);
  picture->setToolTip(m.caption);
  return picture;
}

struct Factory {
  ControlKind kind;
  QWidget* (*make)(const Making&);
  // Whether the control takes the row's name and caption; a spin box names
  // its own edit box and buttons.
  bool named;
};

// One factory per control kind, in the order of the kinds.
constexpr Factory kFactories[] = {
    {ControlKind::Caption, makeCaption, true}, {ControlKind::Edit, makeEdit, true},
    {ControlKind::Spin, makeSpin, false},      {ControlKind::Combo, makeCombo, true},
    {ControlKind::EditCombo, makeCombo, true}, {ControlKind::Check, makeCheck, true},
    {ControlKind::Radio, makeRadio, true},     {ControlKind::Button, makeButton, true},
    {ControlKind::Colour, makeColour, true},   {ControlKind::Toolbar, makeToolbar, true},
    {ControlKind::Tabs, makeTabs, true},       {ControlKind::Frame, makeFrame, true},
    {ControlKind::TextBox, makeTextBox, true}, {ControlKind::Picture, makePicture, true},
};

constexpr bool factoriesInKindOrder() {
  for (size_t i = 0; i < std::size(kFactories); ++i)
    if (size_t(kFactories[i].kind) != i) return false;
  return std::size(kFactories) == size_t(ControlKind::Picture) + 1;
}
static_assert(factoriesInKindOrder(), "createPanelControl looks a factory up by its kind");

}  // namespace

int panelControlHeight(const ControlEntry& s) {
  switch (s.kind) {
    case ControlKind::Tabs:
      return s.rows * kPanelRowHeight + 34;
    case ControlKind::Toolbar:
      // A button of a column takes a row and its toolbar's spacing.
      return s.rows > 1 ? s.rows * (kPanelRowHeight + 4) + 8 : kPanelBoxHeight;
    case ControlKind::Frame:
      return s.rows * kPanelRowHeight;
    case ControlKind::TextBox:
      return s.rows * kPanelBoxHeight + 8;
    default:
      return kPanelBoxHeight;
  }
}

QWidget* createPanelControl(const ControlEntry& entry, QWidget* parent, ControlPlacement& placement) {
  const QString name = entry.name.text();
  const QString caption = u(entry.caption);
  const Factory& factory = kFactories[size_t(entry.kind)];
  QWidget* w = factory.make(Making{entry, name, caption, parent, placement});
  if (!factory.named) return w;
  if (!entry.name.empty()) platform::named(w, entry.name);
  // A control without a caption is named by the label beside it when the
  // window names its controls for screen readers.
  if (!entry.spoken.empty())
    w->setAccessibleName(u(entry.spoken));
  else if (!caption.isEmpty())
    w->setAccessibleName(caption);
  return w;
}

}  // namespace qb::editor
