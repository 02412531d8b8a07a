#pragma once
// The page-header file of a run as the print run reads it: when the run
// is prepared, or once ahead of a label's first run (a label printed from
// the command line asks for the header's password as it opens), which that
// run then takes instead of reading the file again.

#include <optional>
#include <string>

#include "document/label_document.h"
#include "file/header_file_reader.h"
#include "file/label_file_reader.h"
#include "print/layout/header_file_run.h"

namespace qb::print {

class HeaderFileReading {
 public:
  // Reads the label's header file ahead of its first run.
  void readAhead(const document::LabelDocument& label, const file::OpenOptions& options);
  // Reads the header file when the label prints its page header from one:
  // the run draws its objects at the header's place, and nothing when it
  // was refused. A read of the same file ahead of the run is taken instead.
  void load(const document::LabelDocument& label, const file::OpenOptions& options);
  // The run's header dropped with the run; a read ahead stays.
  void drop() { run_ = {}; }

  HeaderFileRun& run() { return run_; }
  const HeaderFileRun& run() const { return run_; }

 private:
  // A read of the header file ahead of its run, and the file it read.
  struct ReadAhead {
    std::string path;
    file::HeaderFileRead read;
  };
  HeaderFileRun run_;
  std::optional<ReadAhead> ahead_;
};

}  // namespace qb::print
