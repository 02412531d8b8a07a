#pragma once
// The property panel's pages as widgets, built from the page tables into
// the page control 选择夹2, and the panel's controls reached through the
// widgets (PanelControls).
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include "editor/panel/panel_controls.h"
#include "platform/ui/control_names.h"

class QTabWidget;

namespace qb::editor {

// An edit box with up and down buttons beside it; the edit box carries the
// control's name, the buttons raise stepped(+1 / −1) and change nothing.
class SpinEdit : public QWidget {
  Q_OBJECT

 public:
  SpinEdit(platform::ControlName name, QWidget* parent);
  QLineEdit* edit() const { return edit_; }

 signals:
  void stepped(int direction);

 private:
  QLineEdit* edit_;
};

// The run time's input rules on an edit box: digits only, typed letters as
// capitals, a maximum length (0 none).
void applyEditRules(QLineEdit* edit, const EditRules& rules);

// The height of the page area that the tallest page needs: down to its
// lowest control, hidden ones included (they show with the object's
// settings), and a foot below it. A shorter panel raises the pages by the
// difference through the page scroll bar.
int tallestPageHeight(const QTabWidget* pages);

// A picture that raises pressed() on a left-button press, as a larger
// click target beside a radio button.
class ClickPicture : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void pressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// Replaces the pages of `pages` by the 16 property pages, their controls
// starting `contentTop` pixels down (below what the panel lays over them).
void buildPropertyPages(QTabWidget* pages, int contentTop = 0);

class WidgetControls : public PanelControls {
 public:
  explicit WidgetControls(QWidget* root) : root_(root) {}

  // The control of that name. A name the panel does not have is a fault of
  // the caller's wiring, reported as a programming error (nullptr then).
  QWidget* widget(platform::ControlName name) const;

  bool has(platform::ControlName name) const override { return find(name) != nullptr; }
  QString text(platform::ControlName name) const override;
  void setText(platform::ControlName name, const QString& text) override;
  bool checked(platform::ControlName name) const override;
  void setChecked(platform::ControlName name, bool on) override;
  bool enabled(platform::ControlName name) const override;
  void setEnabled(platform::ControlName name, bool on) override;
  bool visible(platform::ControlName name) const override;
  void setVisible(platform::ControlName name, bool on) override;
  int currentIndex(platform::ControlName name) const override;
  void setCurrentIndex(platform::ControlName name, int index) override;
  int count(platform::ControlName name) const override;
  QString itemText(platform::ControlName name, int index) const override;
  int itemValue(platform::ControlName name, int index) const override;
  void clearItems(platform::ControlName name) override;
  void addItem(platform::ControlName name, const QString& text, int value) override;
  void removeItem(platform::ControlName name, int index) override;
  std::int32_t colour(platform::ControlName name) const override;
  void setColour(platform::ControlName name, std::int32_t rgb) override;
  void setTextColour(platform::ControlName name, std::int32_t rgb) override;
  std::int32_t textColour(platform::ControlName name) const override;
  bool buttonChecked(platform::ControlName name, int button) const override;
  void setButtonChecked(platform::ControlName name, int button, bool on) override;
  EditRules editRules(platform::ControlName name) const override;
  void setEditRules(platform::ControlName name, const EditRules& rules) override;
  void setFocus(platform::ControlName name) override;

 private:
  QWidget* find(platform::ControlName name) const;

  QPointer<QWidget> root_;
  mutable QHash<QString, QPointer<QWidget>> cache_;
};

}  // namespace qb::editor
