#include "platform/gdi/fonts/font_script.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QThread>
#include <atomic>

#include "platform/gdi/fonts/font_fallbacks.h"
#include "platform/text.h"

namespace qb::platform::gdi {
namespace {

// Set by the interface's thread, read by every thread that draws.
struct ScriptState {
  std::atomic<FallbackScript> script{FallbackScript::Simplified};
  std::atomic<uint64_t> generation{0};
};

ScriptState& state() {
  static ScriptState s;
  return s;
}

}  // namespace

void useFallbackInTheInterface(FallbackScript) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr || QThread::currentThread() != app->thread()) return;
  QFont font = QGuiApplication::font();
  const QString own = font.families().isEmpty() ? font.family() : font.families().front();
  // The Kai faces labels' 楷体 is drawn in are not the interface's, though
  // their package's fontconfig rules sort them first for hanzi.
  QStringList kai;
  if (const FontAlias* alias = findFontAlias(utf8ToGbk("楷体")))
    for (const char* family : alias->families)
      if (QString::fromUtf8(family).startsWith(QStringLiteral("AR PL")))
        kai.append(QString::fromUtf8(family));
  QStringList all = kai;
  for (const QString& family : kai)
    for (const char* variant : {" HK", " TW", " TW MBE"}) all.append(QString(family).replace(" CN", variant));
  const QString chinese = fallbackFamilyForCharacter(own, QFont::Normal, false, U'中', all);
  if (chinese.isEmpty() || font.families() == QStringList{own, chinese}) return;
  font.setFamilies({own, chinese});
  QGuiApplication::setFont(font);
}

void setFallbackScript(FallbackScript script) {
  ScriptState& s = state();
  if (s.script.exchange(script) == script) return;
  ++s.generation;
}

FallbackScript fallbackScript() { return state().script.load(); }

uint64_t fallbackGeneration() { return state().generation.load(); }

void forgetFontsFound() { ++state().generation; }

}  // namespace qb::platform::gdi
