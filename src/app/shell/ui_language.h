#pragma once
// Choosing the interface language while the program runs (工具 → 语言设置):
// the choice is kept in the settings file, Qt's own dialog texts follow it,
// and every open window is shown again in it.
#include <optional>

class QMenuBar;

namespace qb::app {

class MainWindow;

// The language kept in the settings ([Language] UI: 0 simplified Chinese,
// 1 traditional Chinese, 2 English); 0 when absent or not one of these.
int storedUiLanguage();

// Loads Qt's own translation of its dialogs and buttons for the language:
// simplified Chinese for 0, traditional for 1, Qt's English for 2. False when
// the translation is not installed (Qt then speaks English).
bool loadQtTranslations(int language);

// The main window in the current language: its controls, its menu captions
// and the combo lists that only make sense in simplified Chinese.
void translateMainWindow(MainWindow& window);

// The menu command: sets the language, stores it, loads Qt's translation and
// shows every open window in it. Nothing happens for the language in use.
void switchUiLanguage(int language);

// Makes the three entries of 语言设置 exclusive check marks and checks the
// current language.
void prepareLanguageMenu(QMenuBar* bar);
void showLanguageCheck(QMenuBar* bar);

}  // namespace qb::app
