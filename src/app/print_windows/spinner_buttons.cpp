#include "app/print_windows/spinner_buttons.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;

void addSpinnerButtons(QHBoxLayout* row, QLineEdit* box, QWidget* owner,
                       const std::function<void(int)>& step) {
  const struct {
    const char* suffix;
    const char* arrow;
    const char* tip;
    int direction;
  } buttons[] = {{kSpinnerSuffixes[0], "▲", "增加", 1}, {kSpinnerSuffixes[1], "▼", "减少", -1}};
  for (const auto& b : buttons) {
    auto* button = new QToolButton(owner);
    button->setObjectName(box->objectName() + QString::fromUtf8(b.suffix));
    button->setText(QString::fromUtf8(b.arrow));
    button->setToolTip(QString::fromUtf8(b.tip));
    button->setAccessibleName(QString::fromUtf8(b.tip));
    button->setAutoRaise(true);
    const int direction = b.direction;
    QObject::connect(button, &QToolButton::clicked, owner, [step, direction] { step(direction); });
    row->addWidget(button);
  }
}

}  // namespace qb::app
