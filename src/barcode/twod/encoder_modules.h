#pragma once
// Start-up and shut-down of the four self-contained two-dimensional encoder
// modules (PDF417, MicroPDF417, MaxiCode, Data Matrix). Each module has one
// hook called with the attach reason at start-up and the detach reason at
// shut-down, always in that module order, once per attach.

#include <functional>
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

// The result text a module hands out: it lives until the module's free
// function (or its shut-down) releases it, and the next encode replaces it.
class ModuleResultBuffer {
 public:
  const char* store(std::string text);
  void release();
  void hook(ModuleHookReason reason);
  bool holdsResult() const { return held_; }

 private:
  std::string text_;
  bool held_ = false;
};

}  // namespace qb::barcode
