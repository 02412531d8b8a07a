// quilbar-setup: installs the designer from the data file the build makes,
// through the setup wizard or unattended, and uninstalls it again.
#include "installer/setup_run.h"

int main(int argc, char** argv) { return qb::installer::runSetup(argc, argv); }
