#pragma once
// A shaped text as metafile text records: the reader of a metafile sets
// text itself, so a record holds one direction run of the text, in the
// text's order, and the advance of each cluster as this system set it, so
// that the reader joins what the run joins and places every cluster where
// the canvas, the page images and the printed pages place it.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/metafile/metafile_encoder.h"

namespace qb::platform::gdi {

// A cluster of a text where it stands along the baseline: its code units,
// and its origin and advance in logical units from the first cluster's
// origin.
struct TextCell {
  qsizetype start = 0, length = 0;
  int32_t at = 0, advance = 0;
};

// The record of the cells of one direction run, given left to right: the
// run's code units in the text's order and their advances. A reader puts
// the space between clusters after each in its reading order (to the
// left of a right-to-left cluster), so each cluster's advance takes the
// space on that side and the clusters stand where the cells say.
MetafileText recordOfCells(const QString& text, std::span<const TextCell> cells, bool rightToLeft);

}  // namespace qb::platform::gdi
