#include "app/shell/ui_language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <array>
#include <memory>

#include "app/canvas/design_canvas.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/language/translation.h"
#include "app/shell/main_window.h"
#include "app/shell/object_list_combo.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_names.h"
#include "platform/settings_table.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The entries of 语言设置 and the language each one picks.
struct LanguageEntry {
  const char* caption;
  int language;
};
constexpr std::array<LanguageEntry, 3> kEntries{{{"English", 2}, {"简体中文", 0}, {"繁体中文", 1}}};

// Menu entries whose captions stay as stored in every language.
const char* const kKeptCaptions[] = {"到指定层上", "选择打印机(&R)...", " 数据库(&B) ", "创建或修改数据库",
                                     "记录管理器", "设置数据库密码",    "语言设置",     "English",
                                     "简体中文",   "繁体中文"};

// The font-size combos end with Chinese size names, the barcode-kind combo
// with three Chinese-only kinds: how many items each drops outside
// simplified Chinese.
struct TrimmedCombo {
  platform::ControlName name;
  int items;
};
const TrimmedCombo kTrimmedCombos[] = {
    {editor::panel::段落字号组合框, 15},     {editor::panel::条码字号组合框, 15},
    {editor::panel::高级文字字号组合框, 15}, {editor::panel::二维码字号组合框, 15},
    {main_window::全局字号组合框, 15},       {editor::panel::条码类型组合框, 3}};

const char* const kRemovedItems = "qbRemovedItems";

bool kept(const QString& caption) {
  for (const char* k : kKeptCaptions)
    if (caption == u(k)) return true;
  return false;
}

void translateMenuCaptions(MainWindow& window) {
  for (QAction* action : window.menus().findChildren<QAction*>()) {
    QString caption = action->objectName();
    if (action->isSeparator() || caption.isEmpty() || caption.startsWith("Recent") || kept(caption)) continue;
    if (uiLanguage() != 0) {
      if (caption == u("新建(&N)")) caption = u("新建标签");
      if (caption == u("打开(&O)")) caption = u("打开标签");
    }
    action->setText(translateText(caption));
  }
}

// Drops the trailing items outside simplified Chinese and gives them back in
// it; the dropped items wait on the combo.
void trimCombos(MainWindow& window) {
  for (const TrimmedCombo& trimmed : kTrimmedCombos) {
    auto* combo = window.control<QComboBox>(trimmed.name);
    if (!combo) continue;
    QVariantList removed = combo->property(kRemovedItems).toList();
    const QVariant shown = combo->currentData();
    if (uiLanguage() == 0) {
      for (const QVariant& item : removed) {
        const QVariantList pair = item.toList();
        combo->addItem(pair.value(0).toString(), pair.value(1));
      }
      combo->setProperty(kRemovedItems, QVariant());
    } else if (removed.isEmpty()) {
      for (int i = 0; i < trimmed.items && combo->count() > 0; ++i) {
        const int last = combo->count() - 1;
        removed.prepend(QVariantList{combo->itemText(last), combo->itemData(last)});
        combo->removeItem(last);
      }
      combo->setProperty(kRemovedItems, removed);
    }
    // A combo whose item left shows the same value by another item (小四
    // as 12) instead of the item that took its place.
    if (shown.isValid() && combo->currentData() != shown)
      if (const int same = combo->findData(shown); same >= 0) combo->setCurrentIndex(same);
  }
}

QTranslator*& qtTranslator() {
  static QTranslator* translator = nullptr;
  return translator;
}

// Windows of their own that carry texts: not menus, tooltips or the lists
// that combo boxes pop up.
bool translatable(QWidget* window) {
  if (qobject_cast<QMenu*>(window)) return false;
  const Qt::WindowType type = window->windowType();
  return type != Qt::Popup && type != Qt::ToolTip;
}

// The size combos lost or got back their Chinese names: the panel shows
// the current object again, so that its size reads as the lists now say it
// (18 as 小二 in simplified Chinese, as 18 without the names) instead of an
// item that moved or left.
void showCurrentObjectAgain(MainWindow& window) {
  const document::LabelDocument& document = window.designer().document();
  if (document.documentOpen == 0) return;
  const int n = document.currentObject;
  const bool valid = n >= 1 && n <= int(document.objectList.size());
  window.designer().editor().fillPropertyPanel(
      valid ? document::typeCode(document.objectList[size_t(n - 1)].object.objectType()) : 0);
}

}  // namespace

int storedUiLanguage() {
  const std::string stored = platform::settingText(platform::setting::kUiLanguage);
  if (stored == "1") return 1;
  if (stored == "2") return 2;
  return 0;
}

bool loadQtTranslations(int language) {
  // What Qt writes by the locale (the dates and sizes of the file dialogs)
  // follows the UI language too.
  QLocale::setDefault(language == 2 ? QLocale(QLocale::English, QLocale::UnitedStates)
                      : language == 1
                          ? QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
                          : QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China));
  QTranslator*& translator = qtTranslator();
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
  }
  if (language == 2) return true;
  auto loaded = std::make_unique<QTranslator>();
  const QString name = language == 1 ? u("qt_zh_TW") : u("qt_zh_CN");
  if (!loaded->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  translator = loaded.release();
  QCoreApplication::installTranslator(translator);
  return true;
}

void translateMainWindow(MainWindow& window) {
  SuppressControlEvents guard;
  // Trimmed first, so that the items put aside are always the stored ones.
  trimCombos(window);
  translateWindow(&window);
  showObjectComboInLanguage(window);
  window.showDocumentCaption();
  translateMenuCaptions(window);
}

void switchUiLanguage(int language) {
  if (language < 0 || language > 2) return;
  if (language != uiLanguage()) {
    setUpUiLanguage(language);
    platform::storeSetting(platform::setting::kUiLanguage, std::to_string(language));
    loadQtTranslations(language);
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!translatable(window)) continue;
      if (auto* main = qobject_cast<MainWindow*>(window)) {
        translateMainWindow(*main);
        showCurrentObjectAgain(*main);
        // Characters the faces lack are drawn in the new language's script.
        if (main->designer().document().documentOpen != 0) main->designCanvas().redrawCanvas();
      } else {
        SuppressControlEvents guard;
        translateWindow(window);
      }
    }
  }
  if (MainWindow* w = mainWindow()) showLanguageCheck(&w->menus());
}

void prepareLanguageMenu(QMenuBar* bar) {
  auto* group = new QActionGroup(bar);
  group->setExclusive(true);
  for (const LanguageEntry& entry : kEntries) {
    for (QAction* action : bar->findChildren<QAction*>(u(entry.caption))) {
      action->setCheckable(true);
      group->addAction(action);
    }
  }
  showLanguageCheck(bar);
}

void showLanguageCheck(QMenuBar* bar) {
  for (const LanguageEntry& entry : kEntries)
    for (QAction* action : bar->findChildren<QAction*>(u(entry.caption)))
      action->setChecked(entry.language == uiLanguage());
}

}  // namespace qb::app
