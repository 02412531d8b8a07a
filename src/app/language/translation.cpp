#include "app/language/translation.h"

#include <iconv.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "app/language/phrase_conversion.h"
#include "app/language/term_table.h"
#include "platform/gbk_chars.h"
#include "platform/gdi/fonts/font_script.h"
#include "platform/text.h"
#include "platform/ui/accessible_names.h"
#include "platform/ui/control_events.h"
#include "platform/ui/window_convention.h"
#include "text/translation_hook.h"

namespace qb::app {
namespace {

int currentLanguage = 0;
bool codePageIsGbk = true;

// One iconv conversion that fails instead of replacing what it cannot convert.
class StrictConverter {
 public:
  StrictConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~StrictConverter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  StrictConverter(const StrictConverter&) = delete;
  StrictConverter& operator=(const StrictConverter&) = delete;

  std::optional<std::string> operator()(std::string_view in) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

StrictConverter& gbkToUtf8Strict() {
  static StrictConverter converter("UTF-8", "GBK");
  return converter;
}
StrictConverter& utf8ToGbkStrict() {
  static StrictConverter converter("GBK", "UTF-8");
  return converter;
}
StrictConverter& utf8ToBig5Strict() {
  static StrictConverter converter("BIG5", "UTF-8");
  return converter;
}

bool isGbkLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool isGbkTrail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }

// A model text cut into characters: a two-byte character, a four-byte one
// (what GBK cannot hold), an ASCII byte, or a byte that is neither (kept as
// it is and never decoded).
struct GbkPiece {
  std::string_view bytes;
  std::optional<QString> decoded;
};

std::vector<GbkPiece> splitCharacters(std::string_view text) {
  std::vector<GbkPiece> pieces;
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      pieces.push_back({text.substr(i, 1), QString(QChar(lead))});
      ++i;
      continue;
    }
    if (platform::characterLength(text, i) == 4) {
      const std::string_view four = text.substr(i, 4);
      std::optional<QString> decoded;
      if (platform::isWholeModelText(four)) decoded = platform::toQString(four);
      pieces.push_back({four, decoded});
      i += 4;
      continue;
    }
    if (isGbkLead(lead) && i + 1 < text.size() && isGbkTrail(static_cast<unsigned char>(text[i + 1]))) {
      std::string_view pair = text.substr(i, 2);
      std::optional<QString> decoded;
      if (auto utf8 = gbkToUtf8Strict()(pair))
        decoded = QString::fromUtf8(utf8->data(), qsizetype(utf8->size()));
      pieces.push_back({pair, decoded});
      i += 2;
      continue;
    }
    pieces.push_back({text.substr(i, 1), std::nullopt});
    ++i;
  }
  return pieces;
}

struct CompiledTerms {
  QRegularExpression pattern;
  std::vector<QString> replacements;  // by group number - 1
};

const CompiledTerms& compiledTerms() {
  static const CompiledTerms compiled = [] {
    CompiledTerms c;
    QStringList groups;
    for (const TermPair& row : termTable()) {
      groups << "(" + QRegularExpression::escape(QString::fromUtf8(row.term)) + ")";
      c.replacements.push_back(QString::fromUtf8(row.replacement));
    }
    c.pattern = QRegularExpression(groups.join('|'));
    return c;
  }();
  return compiled;
}

QString substituteDecoded(const QString& text) {
  const CompiledTerms& terms = compiledTerms();
  QString out;
  qsizetype copied = 0;
  auto it = terms.pattern.globalMatch(text);
  while (it.hasNext()) {
    QRegularExpressionMatch match = it.next();
    out += text.mid(copied, match.capturedStart() - copied);
    for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
      if (match.capturedStart(group) >= 0) {
        out += terms.replacements[size_t(group - 1)];
        break;
      }
    }
    copied = match.capturedEnd();
  }
  return out + text.mid(copied);
}

// One run of decoded characters converted by phrases and encoded with
// `encode`, character by character where the conversion kept the run's
// length (every word of OpenCC's table does): a character the target code
// page lacks keeps its own bytes.
void convertRun(const std::vector<GbkPiece>& run, StrictConverter& encode, std::string& out) {
  QString simplified;
  for (const GbkPiece& piece : run) simplified += *piece.decoded;
  const QList<uint> from = simplified.toUcs4();
  const QList<uint> to = simplifiedToTraditional(simplified).toUcs4();
  const auto encoded = [&encode](const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return encode(std::string_view(utf8.constData(), size_t(utf8.size())));
  };
  if (from.size() != qsizetype(run.size()) || to.size() != from.size()) {
    const std::optional<std::string> whole =
        encoded(QString::fromUcs4(reinterpret_cast<const char32_t*>(to.constData()), to.size()));
    if (whole) {
      out += *whole;
    } else {
      for (const GbkPiece& piece : run) out.append(piece.bytes);
    }
    return;
  }
  for (size_t i = 0; i < run.size(); ++i) {
    if (run[i].bytes.size() == 1) {
      out.append(run[i].bytes);
      continue;
    }
    const auto character = char32_t(to[qsizetype(i)]);
    const std::optional<std::string> one = encoded(QString::fromUcs4(&character, 1));
    out.append(one ? *one : std::string(run[i].bytes));
  }
}

// Converts every run of decoded characters by phrases; bytes that are not
// GBK characters end a run and keep their bytes.
std::string convertCharacters(std::string_view text, StrictConverter& encode) {
  std::string out;
  out.reserve(text.size());
  std::vector<GbkPiece> run;
  for (GbkPiece& piece : splitCharacters(text)) {
    if (piece.decoded) {
      run.push_back(std::move(piece));
      continue;
    }
    if (!run.empty()) convertRun(run, encode, out);
    run.clear();
    out.append(piece.bytes);
  }
  if (!run.empty()) convertRun(run, encode, out);
  return out;
}

std::string fromUnicode(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  auto gbk = utf8ToGbkStrict()(std::string_view(utf8.constData(), size_t(utf8.size())));
  return gbk ? *gbk : platform::fromQString(text);
}

}  // namespace

int systemLanguageIndex(int codePage) {
  switch (codePage) {
    case 932:
      return 4;
    case 936:
      return 1;
    case 949:
      return 5;
    case 950:
      return 2;
    case 1250:
      return 6;
    case 1252:
      return 3;
    case 1253:
      return 7;
    case 1256:
      return 8;
    default:
      return -1;
  }
}

int systemCodePage() { return 936; }

void setUpUiLanguage(int language) {
  currentLanguage = language;
  // Characters a label's face lacks are drawn in the script of the
  // interface, whatever the process locale.
  platform::gdi::setFallbackScript(language == 1 ? platform::gdi::FallbackScript::Traditional
                                                 : platform::gdi::FallbackScript::Simplified);
  if (language == 1) {
    compiledTerms();
    codePageIsGbk = systemLanguageIndex(systemCodePage()) == 1;
  }
  // The model's texts (messages, captions made below the frame) follow the
  // same language.
  text::setTranslator([](std::string_view gbkText) { return translateText(gbkText); });
  // So do the windows that the libraries below the frame build.
  platform::setWindowConvention(translateNewWindow);
}

int uiLanguage() { return currentLanguage; }
bool systemCodePageIsGbk() { return codePageIsGbk; }
void setSystemCodePageIsGbk(bool gbk) { codePageIsGbk = gbk; }

std::string substituteTerms(std::string_view gbkText) {
  std::string out;
  QString run;
  auto flushRun = [&] {
    if (!run.isEmpty()) out += fromUnicode(substituteDecoded(run));
    run.clear();
  };
  for (const GbkPiece& piece : splitCharacters(gbkText)) {
    if (piece.decoded) {
      run += *piece.decoded;
    } else {
      flushRun();
      out.append(piece.bytes);
    }
  }
  flushRun();
  return out;
}

std::string toTraditionalGbk(std::string_view gbkText) {
  return convertCharacters(gbkText, utf8ToGbkStrict());
}

std::string toTraditionalBig5(std::string_view gbkText) {
  return convertCharacters(gbkText, utf8ToBig5Strict());
}

std::string translateText(std::string_view gbkText) {
  // No English texts exist: the English interface shows the stored texts.
  if (currentLanguage == 0 || currentLanguage == 2) return std::string(gbkText);
  if (currentLanguage != 1) return {};
  std::string substituted = substituteTerms(gbkText);
  return codePageIsGbk ? toTraditionalGbk(substituted) : toTraditionalBig5(substituted);
}

QString translateText(const QString& text) {
  if (currentLanguage == 0 || currentLanguage == 2) return text;
  return platform::toQString(translateText(platform::fromQString(text)));
}

QString translateTabText(const QString& text) {
  if (currentLanguage != 1) return translateText(text);
  return platform::toQString(toTraditionalGbk(substituteTerms(platform::fromQString(text))));
}

namespace {

// The stored text behind what a control shows. It is kept the first time the
// control is translated, so that a later change of language starts again from
// it; a text the program wrote since then is taken as it stands.
QString storedText(QObject* owner, const char* slot, const QString& shown) {
  const QByteArray source = QByteArray("qbSource.") + slot;
  const QByteArray written = QByteArray("qbShown.") + slot;
  const QVariant kept = owner->property(source.constData());
  if (kept.isValid() && owner->property(written.constData()).toString() == shown) return kept.toString();
  return shown;
}

// Translates one text slot of a control from its stored text and remembers both.
template <typename Write>
void retranslate(QObject* owner, const char* slot, const QString& shown, Write write,
                 QString (*translate)(const QString&) = translateText) {
  const QString source = storedText(owner, slot, shown);
  const QString result = translate(source);
  owner->setProperty((QByteArray("qbSource.") + slot).constData(), source);
  owner->setProperty((QByteArray("qbShown.") + slot).constData(), result);
  if (result != shown) write(result);
}

QString tabText(const QString& text) { return translateTabText(text); }

void translateActions(QWidget* owner) {
  for (QAction* action : owner->actions()) {
    retranslate(action, "text", action->text(), [action](const QString& t) { action->setText(t); });
    retranslate(action, "tip", action->toolTip(), [action](const QString& t) { action->setToolTip(t); });
  }
}

const char* const kItemsAsStored = "qbItemsAsStored";

// The name a screen reader says, where the program set one from a caption,
// follows the caption into the language.
void translateAccessibleName(QWidget* control) {
  if (control->accessibleName().isEmpty()) return;
  retranslate(control, "name", control->accessibleName(),
              [control](const QString& t) { control->setAccessibleName(t); });
}

void translateControl(QWidget* control) {
  translateAccessibleName(control);
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (combo->property(kItemsAsStored).toBool()) return;
    for (int i = 0; i < combo->count(); ++i) {
      const QByteArray slot = "item" + QByteArray::number(i);
      retranslate(combo, slot.constData(), combo->itemText(i),
                  [combo, i](const QString& t) { combo->setItemText(i, t); });
    }
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    if (!qobject_cast<QComboBox*>(edit->parentWidget()))
      retranslate(edit, "text", edit->text(), [edit](const QString& t) { edit->setText(t); });
  } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
    retranslate(text, "text", text->toPlainText(), [text](const QString& t) { text->setPlainText(t); });
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    retranslate(plain, "text", plain->toPlainText(), [plain](const QString& t) { plain->setPlainText(t); });
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    retranslate(label, "text", label->text(), [label](const QString& t) { label->setText(t); });
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    retranslate(group, "text", group->title(), [group](const QString& t) { group->setTitle(t); });
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    retranslate(button, "text", button->text(), [button](const QString& t) { button->setText(t); });
    retranslate(button, "tip", button->toolTip(), [button](const QString& t) { button->setToolTip(t); });
  } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
    for (int i = 0; i < tabs->count(); ++i) {
      const QByteArray index = QByteArray::number(i);
      retranslate(
          tabs, ("tab" + index).constData(), tabs->tabText(i),
          [tabs, i](const QString& t) { tabs->setTabText(i, t); }, tabText);
      retranslate(
          tabs, ("tabtip" + index).constData(), tabs->tabToolTip(i),
          [tabs, i](const QString& t) { tabs->setTabToolTip(i, t); }, tabText);
    }
  } else if (auto* toolbar = qobject_cast<QToolBar*>(control)) {
    translateActions(toolbar);
  }
}

}  // namespace

void keepItemsAsStored(QComboBox* combo) { combo->setProperty(kItemsAsStored, true); }

void translateWindow(QWidget* window) {
  retranslate(window, "title", window->windowTitle(),
              [window](const QString& t) { window->setWindowTitle(t); });
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->isWindow()) continue;  // a window of its own translates itself
    translateControl(control);
  }
}

void translateNewWindow(QWidget* window) {
  platform::nameUnnamedControls(window);
  if (uiLanguage() == 0) return;
  platform::SuppressControlEvents guard;
  translateWindow(window);
}

}  // namespace qb::app
