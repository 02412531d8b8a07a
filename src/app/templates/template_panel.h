#pragma once
// The main window's page "模板": the buttons 打开模板按钮 and
// 保存当前标签为模板按钮, the tree 模板树型框 of the template library, and the
// preview group 模板预览分组框 with its display canvas 模板画板1 and hidden
// render canvas 模板画板2. Each tree item carries the folder or file it
// stands for and its place below the library, so the commands read what an
// item is from the item itself.
#include <optional>
#include <string>

#include "app/templates/template_library.h"

class QWidget;

namespace qb::app {

class CanvasHost;

// The page's controls, made in its container 容器选择夹2.
void buildTemplatePage(QWidget* container);
// Its handlers: selection (preview), double click and the two buttons (open
// and save), right click (the pop-up "模板"), and the change of 总选择夹 to
// this page (the tree filled again unless a template is being opened).
void connectTemplatePanel(CanvasHost& window);

// fillTemplateTree: the tree from disk, the root expanded, nothing selected.
// The library is walked off the window's thread while the window goes on
// taking its events; a refill asked for meanwhile runs once the current one
// is done.
void fillTemplateTree(CanvasHost& window);

// The selected item; nothing when none is. Its `parent` only tells the root
// (-1) from the other items (0).
std::optional<TemplateTreeItem> selectedTemplateItem(CanvasHost& window);
// Selects the first item in tree order with that caption and brings it into
// view; nothing happens when there is none.
void selectTemplateItem(CanvasHost& window, const std::string& caption);
// The number of items of the tree.
int templateTreeItemCount(CanvasHost& window);

// The selected template drawn in the preview group (folders draw nothing).
void previewSelectedTemplate(CanvasHost& window);

// A name typed in the input box with that prompt (UTF-8 source text) and
// default (GBK); nothing when the box was cancelled or only blanks were typed.
std::optional<std::string> askTemplateName(const char* prompt, const std::string& defaultName = {});

// True while a template picked in the tree is being read and shown.
bool templateOpening();
class TemplateOpeningScope {
 public:
  TemplateOpeningScope();
  ~TemplateOpeningScope();
  TemplateOpeningScope(const TemplateOpeningScope&) = delete;
  TemplateOpeningScope& operator=(const TemplateOpeningScope&) = delete;
};

}  // namespace qb::app
