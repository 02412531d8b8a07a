#pragma once
// The C functions of the data sources' client libraries (database clients,
// ODBC, the spreadsheet and table readers and the Excel writer), defined by
// the program itself as calls into the library loaded on the first call:
// the program is not linked with them, and a label without such a source
// starts without loading them. The sources call the functions of the
// libraries' own headers unchanged.

#include <bit>

#include "data/db/client_calls/client_libraries.h"
#include "platform/on_demand_library.h"

// Defines the header's function `name` (its result type, its parameters and
// the arguments that pass them on) as a call into `library` (a
// ClientLibrary). The compiler holds the definition to the header's
// declaration.
#define QB_CLIENT_CALL(library, result, name, parameters, arguments)                      \
  extern "C" result name parameters {                                                     \
    static const auto call = std::bit_cast<decltype(&name)>(                              \
        ::qb::platform::onDemandFunction(::qb::data::clientLibraryName(library), #name)); \
    return call arguments;                                                                \
  }
