#pragma once
// Why a run ended on its data: a source that did not open or could not be
// read, or a binding that names no source. The readers' own messages say
// which; the jobs hand them on to the user, so that such an end is told apart
// from data that simply ran out and is never taken for success.

#include <string>

#include "data/label_content.h"
#include "data/run/source_cache.h"

namespace qb::print {

// The messages the run's sources gave, one a line (GBK, in the UI language);
// empty when there were none.
std::string runDataMessages(const data::SourceCache& cache);

// Why a job that a stop marker ended stopped: the messages, or a line of
// our own when the stop came without one.
std::string dataStopText(std::string messages);
inline std::string dataStopText(const data::SourceCache& cache) {
  return dataStopText(runDataMessages(cache));
}

// Hands the reasons of the objects of one label that stop the job (a value
// past the run's bound) on to the run's messages, once each; true when an
// object of the label stops it so.
bool reportObjectStops(const data::LabelTexts& texts, data::SourceCache& cache);

}  // namespace qb::print
