// The installer. Its wizard comes with its own work; until then it only
// reports that it has nothing to install.
#include <cstdio>

int main() {
  std::fprintf(stderr, "quilbar-setup: the installer is not built yet\n");
  return 1;
}
