#include "app/shell/draw_tool_strip.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>

#include "app/shell/toolbar_icons.h"
#include "platform/ui/named_controls.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

void buildDrawToolStrip(QToolBar* s, CanvasHost& window) {
  s->setToolButtonStyle(Qt::ToolButtonIconOnly);
  s->setIconSize(QSize(22, 22));
  auto* group = new QActionGroup(s);
  group->setExclusive(true);
  for (int i = 0; i < int(drawToolButtons().size()); ++i) {
    const DrawToolButton& b = drawToolButtons()[i];
    auto* action = new QAction(u(b.caption), s);
    platform::named(action, b.name);
    action->setToolTip(u(b.caption));
    action->setCheckable(true);
    action->setIcon(toolbarIcon(b.name, u(b.caption)));
    group->addAction(action);
    s->addAction(action);
    QObject::connect(action, &QAction::triggered, action, [i, &window] { selectDrawTool(window, i); });
  }
  s->actions().at(0)->setChecked(true);
}

}  // namespace qb::app
