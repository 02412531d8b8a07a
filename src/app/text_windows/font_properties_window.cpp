#include "app/text_windows/font_properties_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/text_windows/font_properties_window_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/colour_well.h"
#include "editor/panel/font_size_combo.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/panel_widgets.h"
#include "editor/properties/object_property_editor.h"
#include "editor/text/processing_and_grouping.h"
#include "platform/gdi/fonts/font_aliases.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace names = font_properties_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr platform::ControlName kFace = names::高级字体组合框;
constexpr platform::ControlName kSize = names::高级字号组合框;
constexpr platform::ControlName kStyles = names::高级字型工具条;
constexpr platform::ControlName kContent = names::高级字内容框;
constexpr int kChineseSizeNames = 15;

QLabel* label(QWidget* parent, const char* text, QRect place, platform::ControlName name = {}) {
  auto* l = new QLabel(u(text), parent);
  l->setGeometry(place);
  if (!name.empty()) platform::named(l, name);
  return l;
}

}  // namespace

FontPropertiesWindow::FontPropertiesWindow(editor::CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor), controls_(std::make_unique<editor::WidgetControls>(this)) {
  build();
  // Named for a screen reader in every language, translated in the others.
  translateNewWindow(this);
  if (uiLanguage() != 0) {
    // The Chinese size names are left out of a translated list.
    auto* sizes = platform::findControl<QComboBox>(*this, kSize);
    for (int i = 0; i < kChineseSizeNames && sizes->count() > 0; ++i) sizes->removeItem(sizes->count() - 1);
  }
  load();
}

FontPropertiesWindow::~FontPropertiesWindow() = default;

void FontPropertiesWindow::build() {
  platform::nameWindow(*this, platform::window::kFontPropertiesWindow);
  setWindowTitle(u("字体属性设置"));
  setWindowModality(Qt::ApplicationModal);
  resize(600, 330);
  label(this, "字体:", {12, 14, 60, 24});
  auto* face = new QComboBox(this);
  platform::named(face, kFace);
  face->setGeometry(76, 14, 190, 24);
  label(this, "字型:", {280, 14, 50, 24});
  auto* styles = new QToolBar(this);
  platform::named(styles, kStyles);
  styles->setGeometry(330, 12, 260, 28);
  styles->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const char* caption : {"加粗", "斜体", "下划线", "删除线"}) {
    QAction* a = styles->addAction(u(caption));
    a->setCheckable(true);
  }
  label(this, "字号:", {12, 50, 60, 24});
  auto* size = new QComboBox(this);
  platform::named(size, kSize);
  size->setEditable(true);
  size->setGeometry(76, 50, 100, 24);
  for (const editor::ComboItem& item : editor::fontSizeItems())
    size->addItem(u(item.text.c_str()), item.value);
  size->setEditText(u("1"));
  label(this, "文字颜色:", {190, 50, 70, 24});
  auto* colour = new editor::ColourWell(this);
  platform::named(colour, names::高级字颜色);
  colour->setGeometry(260, 50, 60, 24);
  label(this, "背景颜色:", {330, 50, 70, 24});
  auto* background = new editor::ColourWell(this);
  platform::named(background, names::高级字背景色);
  background->setGeometry(400, 50, 60, 24);
  auto* tabs = new QTabWidget(this);
  platform::named(tabs, names::高级选择夹1);
  tabs->setGeometry(12, 88, 576, 120);
  auto* page = new QWidget;
  tabs->addTab(page, u("字体属性"));
  auto* sample = label(page, "样式ABCabc01", {10, 10, 550, 70}, names::字体演示标签);
  sample->setAlignment(Qt::AlignCenter);
  label(this, "内容:", {12, 222, 60, 24}, names::角度标签1);
  auto* content = new QLineEdit(this);
  platform::named(content, kContent);
  content->setGeometry(76, 222, 512, 24);
  auto* ok = new QPushButton(u("确定(&O)"), this);
  platform::named(ok, names::确认);
  ok->setGeometry(402, 284, 90, 28);
  auto* cancel = new QPushButton(u("取消(&C)"), this);
  platform::named(cancel, names::取消);
  cancel->setGeometry(498, 284, 90, 28);
  connect(face, &QComboBox::activated, this, [this] { showSampleFace(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    if (editor::applyFontProperties(editor_, choice())) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FontPropertiesWindow::showSampleFace() {
  auto* sample = platform::findControl<QLabel>(*this, names::字体演示标签);
  QFont font = sample->font();
  font.setFamilies(platform::gdi::familiesFor(editor::toGbk(controls_->text(kFace))));
  font.setPointSize(18);
  sample->setFont(font);
}

void FontPropertiesWindow::load() {
  editor::PanelControls& c = *controls_;
  // The faces of the panel's list, as the user knows them there.
  if (editor_.attached()) {
    editor::PanelControls& panel = editor_.controls();
    for (int i = 0; i < panel.count(editor::panel::高级文字字体组合框); ++i)
      c.addItem(kFace, panel.itemText(editor::panel::高级文字字体组合框, i), 0);
  }
  showSampleFace();
  const document::LayerEntry* entry = editor::currentLayerEntry(editor_.document());
  if (!entry) return;
  const document::TextSettings& t = entry->object.text();
  editor::selectComboItemByText(c, kFace, editor::fromGbk(t.font.face));
  c.setColour(names::高级字颜色, t.textColour);
  c.setColour(names::高级字背景色, t.backgroundColour);
  c.setText(kContent, editor::fromGbk(editor::fontPropertiesContent(t)));
  editor::selectComboItemByValue(c, kSize, t.font.size);
  editor::FontStyles::of(t.font).showOn(c, kStyles);
  auto* content = platform::findControl<QLineEdit>(*this, kContent);
  if (editor::fontPropertiesContentEditable(t))
    content->selectAll();
  else
    content->setEnabled(false);
}

editor::FontPropertiesChoice FontPropertiesWindow::choice() {
  editor::PanelControls& c = *controls_;
  editor::FontPropertiesChoice choice;
  if (c.currentIndex(kFace) >= 0) choice.face = editor::toGbk(c.text(kFace));
  choice.size = editor::readFontSizeCombo(c, kSize);
  choice.styles = editor::FontStyles::fromToolbar(c, kStyles);
  choice.textColour = c.colour(names::高级字颜色);
  choice.backgroundColour = c.colour(names::高级字背景色);
  choice.content = editor::toGbk(c.text(kContent));
  return choice;
}

void openFontPropertiesWindow(editor::CanvasEditor& editor) {
  if (!editor.attached() || !editor::currentLayerEntry(editor.document())) return;
  // Modal over the whole application and without a parent: its control
  // names repeat the panel's, which are looked up by name in the main window.
  FontPropertiesWindow window(editor);
  window.exec();
}

}  // namespace qb::app
