#pragma once
// The MaxiCode structured carrier message as the program keeps it in a
// MaxiCode's data: one field a line (CR LF between lines), the control
// characters written as the escapes "\RS", "\GS" and "\EOT" that the encoder
// turns into their bytes. Building it from the MaxiCode window's fields,
// reading the option record back into those fields, and splitting a message
// into the option record the encoder reads.
#include <string>
#include <string_view>

#include "document/code2d_settings.h"

namespace qb::document {

// The fields of the MaxiCode window, each starting with the text the window
// shows where the stored message supplies none. Texts are GBK.
struct MaxiCodeMessageFields {
  std::string mode = "2";  // the chosen mode's number as text
  std::string postalCode = "450000";
  std::string country = "156";
  std::string serviceClass = "012";
  std::string trackingNumber = "1Z985715269";
  std::string shipperNumber = "06X688";
  std::string pickupDate = "097";
  std::string shipmentId;
  std::string packageNumber = "100";
  std::string packageCount = "2";
  std::string weight = "6.5";
  std::string addressValidation = "Y";
  std::string streetAddress = "#";  // a placeholder the user types over
  std::string city;
  std::string state;

  bool operator==(const MaxiCodeMessageFields&) const = default;
};

// The message of the fields, in ISO/IEC 15434 format 01 as MaxiCode carries
// it (ISO/IEC 16023 structured carrier message): the mode, the header, the
// primary fields, then the carrier's fields; an empty shipment ID, street
// address, city or state leaves no line of its own.
std::string buildMaxiCodeMessage(const MaxiCodeMessageFields& fields);

// The fields as the option record gives them: the mode and the three primary
// fields always; the others from the secondary message's pieces between
// "\GS", each only where its piece exists.
void readMaxiCodeMessageFields(const MaxiCodeOptions& options, MaxiCodeMessageFields& fields);

// parseMaxiCodeMessage: line 1 the mode, 5 the postal code, 7 the country, 9
// the service class (a missing line keeps the member's value); lines 6, 8 and
// 10 are the separators between them and are dropped; lines 2 to 4 and 11 on,
// run together, the secondary message. Lines end with CR LF.
void parseMaxiCodeMessage(std::string_view message, MaxiCodeOptions& options);

}  // namespace qb::document
