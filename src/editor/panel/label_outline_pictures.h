#pragma once
// The label page's outline pictures beside its shape radios.

class QWidget;

namespace qb::editor {

// The label outline's pictures (图片框4, 5, 6 and 8) drawn: rectangle,
// ellipse, rounded rectangle and diamond.
void paintLabelOutlinePictures(QWidget* root);

}  // namespace qb::editor
