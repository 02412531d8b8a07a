#pragma once
// Start-up and shut-down of the four self-contained two-dimensional encoder
// modules (PDF417, MicroPDF417, MaxiCode, Data Matrix): each is attached at
// start-up and detached at shut-down, always in that module order, once per
// attach. The modules hand every result back to the caller and keep nothing
// between calls, so several encodes may run at once.

#include <functional>
#include <optional>
#include <string>

namespace qb::barcode {

enum class EncoderModule { Pdf417, MicroPdf417, MaxiCode, DataMatrix };
enum class ModuleHookReason { Attach, Detach };

// Starts the modules once; a second call does nothing.
void attachBarcodeLibraries();
// Stops the modules when they are attached; clears the attached flag always.
void detachBarcodeLibraries();
bool barcodeLibrariesAttached();

// Sees every hook call (for diagnostics and tests); empty to stop watching.
using EncoderModuleObserver = std::function<void(EncoderModule, ModuleHookReason)>;
void setEncoderModuleObserver(EncoderModuleObserver observer);

// The raw run text a module hands back (every row followed by '#'); nothing
// when the module refuses the request.
using ModuleRawText = std::optional<std::string>;

}  // namespace qb::barcode
