// The designer; `quilbar -Print <file>` prints a label without any window.
#include "app/shell/startup.h"

int main(int argc, char** argv) { return qb::app::runDesigner(argc, argv); }
