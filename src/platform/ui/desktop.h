#pragma once
// Handing things to the desktop: documents and addresses open with the
// desktop's own handler, programs start detached. No command line is ever
// built as one string. Tests install a recorder in place of the desktop.
#include <QString>
#include <QStringList>

namespace qb::platform {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Opens a file path or URL with the desktop's handler; false when none took it.
  virtual bool openUrl(const QString& urlOrPath) = 0;
  // Starts `program` with `arguments` without waiting; false when it did not start.
  virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
  // The full path of an installed program found on PATH, empty when there is none.
  virtual QString findProgram(const QString& name) = 0;
};

Desktop& desktop();
Desktop* installDesktop(Desktop* replacement);

}  // namespace qb::platform
