#pragma once
// The MaxiCode options that follow from a MaxiCode's data: the data holds a
// structured carrier message, one field a line, as the MaxiCode assistant
// writes it.
#include <string_view>

#include "document/code2d_settings.h"

namespace qb::document {

// parseMaxiCodeMessage: line 1 the mode, 5 the postal code, 7 the country, 9
// the service class (a missing line keeps the member's value); lines 6, 8 and
// 10 are the separators between them and are dropped; lines 2 to 4 and 11 on,
// run together, the secondary message. Lines end with CR LF.
void parseMaxiCodeMessage(std::string_view message, MaxiCodeOptions& options);

}  // namespace qb::document
