#include "barcode/twod/encoder_modules.h"

#include "barcode/twod/data_matrix_module.h"
#include "barcode/twod/maxicode_module.h"
#include "barcode/twod/micro_pdf417_module.h"
#include "barcode/twod/pdf417_module.h"

namespace qb::barcode {
namespace {

bool attached = false;

EncoderModuleObserver& observer() {
  static EncoderModuleObserver watcher;
  return watcher;
}

void runHooks(ModuleHookReason reason) {
  struct Entry {
    EncoderModule module;
    void (*hook)(ModuleHookReason);
  };
  static const Entry order[] = {
      {EncoderModule::Pdf417, pdf417ModuleHook},
      {EncoderModule::MicroPdf417, microPdf417ModuleHook},
      {EncoderModule::MaxiCode, maxiCodeModuleHook},
      {EncoderModule::DataMatrix, dataMatrixModuleHook},
  };
  for (const Entry& entry : order) {
    entry.hook(reason);
    if (observer()) observer()(entry.module, reason);
  }
}

}  // namespace

// The QR encoder's tables are constant data of its own, so nothing has to be
// loaded for it before the modules start.
void attachBarcodeLibraries() {
  if (attached) return;
  runHooks(ModuleHookReason::Attach);
  attached = true;
}

void detachBarcodeLibraries() {
  if (attached) runHooks(ModuleHookReason::Detach);
  attached = false;
}

bool barcodeLibrariesAttached() { return attached; }

void setEncoderModuleObserver(EncoderModuleObserver watcher) { observer() = std::move(watcher); }

const char* ModuleResultBuffer::store(std::string text) {
  text_ = std::move(text);
  held_ = true;
  return text_.c_str();
}

void ModuleResultBuffer::release() {
  text_.clear();
  text_.shrink_to_fit();
  held_ = false;
}

void ModuleResultBuffer::hook(ModuleHookReason) { release(); }

}  // namespace qb::barcode
