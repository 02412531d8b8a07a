#pragma once
// The UI language. Texts are stored in simplified Chinese (GBK) and shown as
// stored, or turned into traditional Chinese just before they are shown:
// mainland terms are replaced first, on the decoded text, so that a term can
// never match the second byte of one character and the first of the next;
// then the text is converted by phrases (phrase_conversion.h).
#include <QString>
#include <string>
#include <string_view>

class QComboBox;
class QWidget;

namespace qb::app {

enum class UiLanguage { Simplified = 0, Traditional = 1, English = 2 };

// A number for the system's code page (932 -> 4, 936 -> 1, 949 -> 5,
// 950 -> 2, 1250 -> 6, 1252 -> 3, 1253 -> 7, 1256 -> 8, else -1).
int systemLanguageIndex(int codePage);
// The code page in which this program's texts are kept and shown: GBK.
int systemCodePage();

// Stores the UI language for translateText; for traditional Chinese it also
// records whether the system's code page is GBK.
void setUpUiLanguage(int language);
int uiLanguage();
bool systemCodePageIsGbk();
// For tests: the conversion target when the code page is not GBK.
void setSystemCodePageIsGbk(bool gbk);

// One pass of the term table over a GBK text (left to right, every match
// replaced, a replacement not searched again). Bytes that are not GBK are
// copied and end no term.
std::string substituteTerms(std::string_view gbkText);
// Simplified to traditional Chinese by phrases within GBK; pairs that are
// not GBK characters are copied unchanged.
std::string toTraditionalGbk(std::string_view gbkText);
// Simplified GBK to traditional Big5; a character Big5 lacks keeps its bytes.
std::string toTraditionalBig5(std::string_view gbkText);

// The text in the current UI language: a copy in language 0; terms then
// characters in language 1 (Big5 when the code page is not GBK); empty in
// any other language.
std::string translateText(std::string_view gbkText);
// The same for a text held by a widget.
QString translateText(const QString& text);
// The traditional form that tab titles take whatever the code page.
QString translateTabText(const QString& text);

// Marks a combo whose items are the user's data (object names): a change
// of language leaves them as stored; the program writes them itself.
void keepItemsAsStored(QComboBox* combo);

// Translates a window's caption, its controls' texts by control kind and
// the names screen readers say for them.
void translateWindow(QWidget* window);
// The window convention, on creation: its unnamed controls are named for
// screen readers, and it is translated when the UI language is not
// simplified Chinese.
void translateNewWindow(QWidget* window);

}  // namespace qb::app
