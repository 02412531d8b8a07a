#pragma once
// The serial value of a serial object or serial element for one label.

#include <string>

#include "data/label_content.h"
#include "document/combined_element.h"
#include "document/serial_settings.h"

namespace qb::data {

// The counter text of an object's serial for the label (its restart base is
// updated); also kept as the run's serial text. "-1" when the count ran
// below the alphabet's smallest value.
std::string objectSerialText(document::SerialSettings& serial, LabelRunState& run, int copyNumber);

// The same for a serial element of combined data (`restart` false: the
// conversion of a data-source value, which counts copies and never restarts).
std::string combinedSerialText(document::CombinedSerial& serial, LabelRunState& run, int copyNumber,
                               bool asConversion);

// A counter that ran below its smallest value gives no text to print.
inline bool ranOut(const std::string& counterText) { return counterText == "-1"; }

}  // namespace qb::data
