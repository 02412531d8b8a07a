#pragma once
// What one run of drawings keeps between its objects, handed down to every
// step that needs it: the text fits it made, and where it says that a
// picture could not be read. A print run, each of its page workers, the
// design canvas and each thumbnail have their own; none of it is kept
// process-wide.

namespace qb::render {

class TextFitCache;
class MissingPictures;

struct DrawingRun {
  TextFitCache* fits = nullptr;         // null: every fit is measured afresh
  MissingPictures* pictures = nullptr;  // null: a picture that cannot be read is left out quietly
};

}  // namespace qb::render
