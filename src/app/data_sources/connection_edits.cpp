/*
 * Builds the connection group from a list of rows and returns its widgets, which Qt's parent links
 * own. The caller connects the button and can place more widgets from nextRow on.
 */
#include "app/data_sources/connection_edits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/data_sources/source_window_names.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;

ConnectionEdits connectionEdits(const char* caption, std::initializer_list<EditRow> rows,
                                platform::ControlName connectName, QWidget* parent) {
  ConnectionEdits c;
  c.group = named(new QGroupBox(QString::fromUtf8(caption), parent), source_window::分组框1);
  c.grid = new QGridLayout(c.group);
  int index = 0;
  for (const EditRow& row : rows) {
    auto* label = named(new QLabel(QString::fromUtf8(row.caption), c.group), row.label);
    auto* edit = named(new QLineEdit(QString::fromUtf8(row.text), c.group), row.edit);
    edit->setAccessibleName(QString::fromUtf8(row.caption));
    if (row.password) edit->setEchoMode(QLineEdit::Password);
    label->setBuddy(edit);
    // Each edit takes two grid columns, label and box, and two edits share a row: index 3 lands in
    // row 1, columns 2 and 3.
    const int r = index / 2;
    const int column = (index % 2) * 2;
    c.grid->addWidget(label, r, column);
    c.grid->addWidget(edit, r, column + 1);
    c.edits.push_back(edit);
    ++index;
  }
  // Rounds up so that a half-filled row counts: 3 edits give 2, and so do 4.
  c.nextRow = (index + 1) / 2;
  c.connect = named(new QPushButton(QStringLiteral("连接(&E)"), c.group), connectName);
  c.grid->addWidget(c.connect, c.nextRow, 3, Qt::AlignRight);
  c.grid->setColumnStretch(1, 1);
  c.grid->setColumnStretch(3, 1);
  return c;
}

}  // namespace qb::app
