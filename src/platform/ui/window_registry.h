#pragma once
// The program's windows found by their names. A window exists from its
// creation until it is destroyed, whether it is shown or hidden, modal or
// not; every window of the program carries its caption as its objectName,
// so that name finds it in every UI language.
#include <QString>
#include <span>

class QWidget;

namespace qb::platform {

// The existing window named `name`; nullptr when there is none.
QWidget* findWindow(const QString& name);
bool windowExists(const QString& name);
// Whether any of the named windows exists.
bool anyWindowExists(std::span<const char* const> utf8Names);

}  // namespace qb::platform
