/*
 * Finds a toolbar button's icon by trying a fixed order of sources. toolbarIcon first prepares
 * Qt's icon theme settings, then looks the button up in a constant table and takes the theme's
 * icon, else the program's own SVG, else a small drawing of the caption. The SVGs pass through a
 * recolouring step when the window palette is dark. The icons are not cached here; what lasts
 * between calls is Qt's global theme state. Pixmaps and the palette need a running
 * QGuiApplication, so the first call has to come after its creation.
 */
#include "app/shell/toolbar_icons.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStandardPaths>

#include "app/frame/main_window_names.h"

namespace qb::app {
namespace {

// The theme Debian installs for the program (adwaita-icon-theme).
constexpr const char* kShippedTheme = "Adwaita";

// With both pictures set, the theme's icon wins and the own picture serves themes that lack the
// name: 画图工具_文字 tries "insert-text", then "text". A row for a new button needs at least one of the
// two, or the button falls through to its caption.
struct ButtonPicture {
  platform::ControlName button;  // objectName of the toolbar button
  const char* themeName;         // freedesktop icon name, or nullptr
  const char* ownPicture;        // our own picture under :/icons/, or nullptr
};

// One row per button of the standard, align and draw-tool bars.
constexpr ButtonPicture kPictures[] = {
    {main_window::工具条_新建, "document-new", nullptr},
    {main_window::工具条_打开, "document-open", nullptr},
    {main_window::工具条_保存, "document-save", nullptr},
    {main_window::工具条_剪切, "edit-cut", nullptr},
    {main_window::工具条_复制, "edit-copy", nullptr},
    {main_window::工具条_粘贴, "edit-paste", nullptr},
    {main_window::工具条_再制, nullptr, "duplicate"},
    {main_window::工具条_撤消, "edit-undo", nullptr},
    {main_window::工具条_重做, "edit-redo", nullptr},
    {main_window::工具条_放大, "zoom-in", nullptr},
    {main_window::工具条_缩小, "zoom-out", nullptr},
    {main_window::工具条_页面适合窗口, "zoom-fit-best", nullptr},
    {main_window::工具条_实际大小, "zoom-original", nullptr},
    {main_window::工具条_打印设置, "document-page-setup", nullptr},
    {main_window::工具条_打印预览, "document-print-preview", nullptr},
    {main_window::工具条_打印, "document-print", nullptr},
    {main_window::工具条_条码批量编制, nullptr, "serial"},
    {main_window::工具条_系统设置, "preferences-system", nullptr},
    {main_window::工具条_帮助教程, "help-browser", nullptr},
    {main_window::工具条_在线升级, "system-software-update", nullptr},
    {main_window::工具条_拼版再制, nullptr, "imposition"},
    {main_window::工具条_左对齐, nullptr, "align-left"},
    {main_window::工具条_右对齐, nullptr, "align-right"},
    {main_window::工具条_顶对齐, nullptr, "align-top"},
    {main_window::工具条_底对齐, nullptr, "align-bottom"},
    {main_window::工具条_页面水平居中, nullptr, "page-centre-horizontal"},
    {main_window::工具条_页面垂直居中, nullptr, "page-centre-vertical"},
    {main_window::工具条_垂直中间对齐, nullptr, "align-centre-vertical"},
    {main_window::工具条_水平中间对齐, nullptr, "align-centre-horizontal"},
    {main_window::工具条_水平平均分布, nullptr, "distribute-horizontal"},
    {main_window::工具条_垂直平均分布, nullptr, "distribute-vertical"},
    {main_window::等工具条_宽, nullptr, "same-width"},
    {main_window::工具条_等高, nullptr, "same-height"},
    {main_window::工具条_等高宽, nullptr, "same-size"},
    {main_window::工具条_上移, "go-up", nullptr},
    {main_window::工具条_下移, "go-down", nullptr},
    {main_window::工具条_移到最上, "go-top", nullptr},
    {main_window::工具条_移到最下, "go-bottom", nullptr},
    {main_window::工具条_锁定, "changes-prevent", nullptr},
    {main_window::工具条_解除锁定, "changes-allow", nullptr},
    {main_window::工具条_页面左对齐, nullptr, "page-left"},
    {main_window::工具条_页面右对齐, nullptr, "page-right"},
    {main_window::工具条_页面顶对齐, nullptr, "page-top"},
    {main_window::工具条_页面底对齐, nullptr, "page-bottom"},
    {main_window::工具条_区域居中对齐, nullptr, "area-centre"},
    {main_window::画图工具_指针, nullptr, "pointer"},
    {main_window::画图工具_一维条码, nullptr, "barcode"},
    {main_window::画图工具_二维条码, nullptr, "code2d"},
    {main_window::画图工具_直线, nullptr, "line"},
    {main_window::画图工具_曲线, nullptr, "curve"},
    {main_window::画图工具_圆形, nullptr, "ellipse"},
    {main_window::画图工具_矩形, nullptr, "rectangle"},
    {main_window::画图工具_菱形, nullptr, "diamond"},
    {main_window::画图工具_多边形, nullptr, "polygon"},
    {main_window::画图工具_表格, nullptr, "table"},
    {main_window::画图工具_填充矩形, nullptr, "filled-rectangle"},
    {main_window::画图工具_段落, nullptr, "paragraph"},
    {main_window::画图工具_文字, "insert-text", "text"},
    {main_window::画图工具_图片, "insert-image", nullptr},
    {main_window::画图工具_数据源, nullptr, "data-source"},
};

// The first matching row counts. The pointer leads into the constant table, so it stays valid for
// the whole run; nullptr means the button has no row.
const ButtonPicture* pictureOf(platform::ControlName button) {
  for (const ButtonPicture& p : kPictures)
    if (p.button == button) return &p;
  return nullptr;
}

// A button without any picture (none should remain) shows its caption's
// first characters rather than nothing.
QIcon captionPicture(const QString& caption) {
  QPixmap picture(24, 24);
  // A new pixmap holds undefined pixels until it is filled, so this comes before any drawing.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(QColor(40, 60, 110));
  // The outline runs from 0.5 to 23.5, through the centres of pixels 0 and 23, so that a one-pixel
  // pen stays inside the 24-pixel picture.
  painter.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
  QFont font = painter.font();
  // Two full-width characters at 10 pixels take about 20 of the 24 pixels; a single one has room
  // for 14.
  font.setPixelSize(caption.size() > 1 ? 10 : 14);
  painter.setFont(font);
  painter.drawText(picture.rect(), Qt::AlignCenter, caption.left(2));
  return QIcon(picture);
}

// The program's own pictures draw in Tango's dark grey and blue: on a dark
// window (a dark desktop theme) those strokes take the palette's text
// colour and a light blue, so that the picture stays visible.
constexpr const char* kOwnStroke = "#2e3436";
// The replacement compares bytes, so both colours must be spelled here exactly as in the SVG
// files, lower case included.
constexpr const char* kOwnBlue = "#3465a4";
constexpr const char* kLightBlue = "#729fcf";
constexpr int kIconSizes[] = {16, 24, 32, 48};

// The colours are fixed at the time of the call: after a change of palette the icon has to be
// asked for again.
QIcon themedOwnPicture(const QString& path) {
  const QPalette palette = QGuiApplication::palette();
  // Lightness runs from 0 to 255. A window of #f0f0f0 has 240 and takes the file as it is; one of
  // #303030 has 48 and goes on to the recolouring.
  if (palette.color(QPalette::Window).lightness() >= 128) return QIcon(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QIcon(path);
  QByteArray svg = file.readAll();
  // name() gives the "#rrggbb" form without alpha, the same form as the text it replaces; white
  // window text puts "#ffffff" into the SVG.
  svg.replace(kOwnStroke, palette.color(QPalette::WindowText).name().toLatin1());
  svg.replace(kOwnBlue, kLightBlue);
  QIcon icon;
  for (int size : kIconSizes) {
    // Each size gets a fresh buffer and reader, because a read uses up the data. The size is set
    // before reading so that the SVG is rendered at that size instead of being scaled afterwards.
    QBuffer buffer(&svg);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  // Without an SVG image plugin every read returns a null image and the icon stays empty; the file
  // in its stored colours then takes its place.
  return icon.isNull() ? QIcon(path) : icon;
}

}  // namespace

// Can be called repeatedly, as toolbarIcon does for each button: it fills in what is missing and
// keeps a theme or fallback already chosen.
void ensureIconTheme() {
  // Without a desktop (offscreen, a bare X server) Qt looks for themes
  // nowhere but in its resources: the system's icon folders join the search.
  QStringList paths = QIcon::themeSearchPaths();
  // The found folders are appended, so paths Qt already had keep their precedence.
  for (const QString& folder : QStandardPaths::locateAll(
           QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
    if (!paths.contains(folder)) paths.append(folder);
  if (paths != QIcon::themeSearchPaths()) QIcon::setThemeSearchPaths(paths);
  const QString current = QIcon::themeName();
  // "hicolor" is the freedesktop base theme that others fall back on, so it counts here as no
  // choice made.
  if (current.isEmpty() || current == QStringLiteral("hicolor"))
    QIcon::setThemeName(QString::fromLatin1(kShippedTheme));
  // A desktop theme that stays may lack some names of the table; Qt then looks for them in the
  // fallback theme.
  if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName(QString::fromLatin1(kShippedTheme));
}

QIcon toolbarIcon(platform::ControlName buttonName, const QString& caption) {
  ensureIconTheme();
  if (const ButtonPicture* p = pictureOf(buttonName)) {
    // Asked before fetching, because fromTheme returns an empty icon for an unknown name and the
    // later choices would never be reached.
    if (p->themeName && QIcon::hasThemeIcon(QString::fromLatin1(p->themeName)))
      return QIcon::fromTheme(QString::fromLatin1(p->themeName));
    if (p->ownPicture) {
      const QString path = QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(p->ownPicture));
      // A QIcon made from a missing file is not null yet paints nothing, so the file is checked
      // first and the caption drawing can still step in.
      if (QFile::exists(path)) return themedOwnPicture(path);
    }
  }
  // Without a caption the last two characters of the control's name are drawn: a name ending in
  // "_锁定" gives 锁定.
  return captionPicture(caption.isEmpty() ? buttonName.text().right(2) : caption);
}

}  // namespace qb::app
