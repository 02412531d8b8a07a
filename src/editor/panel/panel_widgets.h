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

class QTabWidget;

namespace qb::editor {

// An edit box with up and down buttons beside it; the edit box carries the
// control's name, the buttons raise stepped(+1 / −1) and change nothing.
class SpinEdit : public QWidget {
  Q_OBJECT

 public:
  SpinEdit(const QString& name, QWidget* parent);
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

// The label outline's pictures (图片框4, 5, 6 and 8) drawn: rectangle,
// ellipse, rounded rectangle and diamond.
void paintLabelOutlinePictures(QWidget* root);

// Replaces the pages of `pages` by the 16 property pages, their controls
// starting `contentTop` pixels down (below what the panel lays over them).
void buildPropertyPages(QTabWidget* pages, int contentTop = 0);

class WidgetControls : public PanelControls {
 public:
  explicit WidgetControls(QWidget* root) : root_(root) {}

  // The control of that name. A name the panel does not have is a fault of
  // the caller's wiring, reported as a programming error (nullptr then).
  QWidget* widget(std::string_view name) const;

  bool has(std::string_view name) const override { return find(name) != nullptr; }
  QString text(std::string_view name) const override;
  void setText(std::string_view name, const QString& text) override;
  bool checked(std::string_view name) const override;
  void setChecked(std::string_view name, bool on) override;
  bool enabled(std::string_view name) const override;
  void setEnabled(std::string_view name, bool on) override;
  bool visible(std::string_view name) const override;
  void setVisible(std::string_view name, bool on) override;
  int currentIndex(std::string_view name) const override;
  void setCurrentIndex(std::string_view name, int index) override;
  int count(std::string_view name) const override;
  QString itemText(std::string_view name, int index) const override;
  int itemValue(std::string_view name, int index) const override;
  void clearItems(std::string_view name) override;
  void addItem(std::string_view name, const QString& text, int value) override;
  void removeItem(std::string_view name, int index) override;
  std::int32_t colour(std::string_view name) const override;
  void setColour(std::string_view name, std::int32_t rgb) override;
  void setTextColour(std::string_view name, std::int32_t rgb) override;
  std::int32_t textColour(std::string_view name) const override;
  bool buttonChecked(std::string_view name, int button) const override;
  void setButtonChecked(std::string_view name, int button, bool on) override;
  EditRules editRules(std::string_view name) const override;
  void setEditRules(std::string_view name, const EditRules& rules) override;
  void setFocus(std::string_view name) override;

 private:
  QWidget* find(std::string_view name) const;

  QPointer<QWidget> root_;
  mutable QHash<QString, QPointer<QWidget>> cache_;
};

}  // namespace qb::editor
