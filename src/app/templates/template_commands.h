#pragma once
// The commands of the template page and of its pop-up menu "模板", each on
// the selected item of 模板树型框: the folder commands (template_folder_commands.cpp)
// and the commands that store and open labels (template_label_commands.cpp).

namespace qb::app {

class Designer;

// 创建目录: a folder in the target folder of the selection, selected afterwards.
void createTemplateFolderCommand(Designer& designer);
// 更改名称: a folder or template renamed in its folder; a template's name
// gets ".qbx". A refused rename changes nothing and says nothing.
void renameTemplateItemCommand(Designer& designer);
// 删除: after the question, a folder with everything in it, or a template.
void deleteTemplateItemCommand(Designer& designer);

// 保存标签为模板: the label written into the library under a typed name; once
// written, that file is the label's (caption, recent list, fresh history).
// A failed write leaves the label's path as it was.
void saveLabelAsTemplateCommand(Designer& designer);
// 打开标签模板, 打开模板 and a double click: the selected template becomes
// the label, read first into a document of its own so that one that does
// not open leaves the open label as it was. It keeps its library path and
// stays out of the recent list.
void openTemplateCommand(Designer& designer);

// Registers the five commands of the pop-up menu "模板" over the designer
// and the main window that shows it.
void registerTemplateCommands(Designer& designer);

}  // namespace qb::app
