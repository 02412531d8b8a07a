#pragma once
// 图层组合框, the object list of the main window: every object by its
// display name, topmost first, and the label page's line last. Choosing a
// line selects that object (or the label page) as a click on it would.
#include <string>

class QComboBox;
class QToolBar;

namespace qb::app {

class MainWindow;

// The label page's line (GBK): the translated "标签页面" between two runs
// of ten hyphens.
std::string labelPageComboLine();
// The combo at the end of the align toolbar, connected to its choice.
QComboBox* buildObjectListCombo(QToolBar* toolbar);
QComboBox* objectListCombo(MainWindow& window);

// The lines from the object list, the label page's line chosen.
void fillObjectComboLines(MainWindow& window);
// Rebuilds the lines from the object list, then shows the selection's line.
void refillObjectCombo(MainWindow& window);
// After a change of language: the object names as stored, the label
// page's line in the new language, the selection's line shown.
void showObjectComboInLanguage(MainWindow& window);
// selectObjectFromCombo: line `line` (from 0 at the top) chosen by the user.
void selectObjectFromCombo(MainWindow& window, int line);
// The first line showing `gbkText`; nothing when none does.
void selectObjectComboLine(MainWindow& window, const std::string& gbkText);

}  // namespace qb::app
