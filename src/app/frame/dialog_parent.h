#pragma once
// The window the program's shared windows open over when their caller has
// none to give (the help window, the notice window, the label tip): the main
// window once it is made, nullptr before (they then stand alone). The frame
// answers it.
class QWidget;

namespace qb::app {

QWidget* dialogParent();

}  // namespace qb::app
