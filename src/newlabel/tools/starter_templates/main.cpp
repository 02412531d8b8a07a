// qb-starter-templates <library folder>: writes the template library's
// starter set (newlabel/starter_templates.h) into the folder, as the
// program makes its labels; the project's resources/Template holds its
// output.
#include <cstdio>

#include "newlabel/starter_templates.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qb-starter-templates <library folder>\n");
    return 2;
  }
  if (!qb::newlabel::writeStarterTemplates(argv[1])) {
    std::fprintf(stderr, "qb-starter-templates: a template was not written\n");
    return 1;
  }
  return 0;
}
