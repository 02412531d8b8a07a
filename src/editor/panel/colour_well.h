#pragma once
// A colour picker of the panel: a button that shows a Windows RGB colour
// (0xFF000000 none, shown white with a cross) and opens the colour dialog
// when clicked. colourChosen is the user's event; a colour set by code
// raises nothing.
#include <QPushButton>
#include <cstdint>

namespace qb::editor {

class ColourWell : public QPushButton {
  Q_OBJECT

 public:
  explicit ColourWell(QWidget* parent = nullptr);
  std::int32_t colour() const { return colour_; }
  void setColour(std::int32_t rgb);

 signals:
  void colourChosen(std::int32_t rgb);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void choose();
  std::int32_t colour_ = 0;
};

}  // namespace qb::editor
