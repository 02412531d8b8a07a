// The designer: the start window, the main window, or print mode
// (quilbar -Print <label file>).
#include "app/startup.h"

int main(int argc, char** argv) { return qb::app::runDesigner(argc, argv); }
