/*
 * Holds the process-wide fallback script and a generation counter that tells font caches when to
 * start over. The counter rises when the script really changes or when forgetFontsFound is called,
 * and the interface's own font is updated along with the script.
 */
#include "platform/gdi/font_script.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QThread>
#include <atomic>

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

void useFallbackInTheInterface(FallbackScript script) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // On another thread, or without a GUI application, the interface font stays as it is, while
  // setFallbackScript still records the script.
  if (app == nullptr || QThread::currentThread() != app->thread()) return;
  QString chinese;
  for (const FallbackFamilies& entry : fallbackFamilies()) {
    if (entry.style != CjkStyle::Sans || entry.script != script) continue;
    const QStringList installed = QFontDatabase::families();
    for (const char* family : entry.families)
      if (chinese.isEmpty() && installed.contains(QString::fromUtf8(family)))
        chinese = QString::fromUtf8(family);
  }
  if (chinese.isEmpty()) return;
  QFont font = QGuiApplication::font();
  // Only the first family is carried over, so a Chinese family added by an earlier call is
  // replaced rather than piled up.
  const QString own = font.families().isEmpty() ? font.family() : font.families().front();
  if (font.families() == QStringList{own, chinese}) return;
  font.setFamilies({own, chinese});
  QGuiApplication::setFont(font);
}

void setFallbackScript(FallbackScript script) {
  useFallbackInTheInterface(script);
  ScriptState& s = state();
  // The script is stored before the generation rises, so a thread that sees the new generation
  // also reads the new script.
  if (s.script.exchange(script) == script) return;
  ++s.generation;
}

FallbackScript fallbackScript() { return state().script.load(); }

uint64_t fallbackGeneration() { return state().generation.load(); }

void forgetFontsFound() { ++state().generation; }

}  // namespace qb::platform::gdi
