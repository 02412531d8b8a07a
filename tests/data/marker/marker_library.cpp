// A library that leaves a mark when anything loads it: the file named by
// QB_MARKER_FILE is created. The hostile connection texts try to make a
// driver or the driver manager load it.

#include <cstdio>
#include <cstdlib>

namespace {

[[gnu::constructor]] void leaveMark() {
  if (const char* path = std::getenv("QB_MARKER_FILE")) {
    if (std::FILE* file = std::fopen(path, "w")) std::fclose(file);
  }
}

}  // namespace
