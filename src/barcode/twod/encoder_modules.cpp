#include "barcode/twod/encoder_modules.h"

namespace qb::barcode {
namespace {

bool attached = false;

EncoderModuleObserver& observer() {
  static EncoderModuleObserver watcher;
  return watcher;
}

// The modules hold no results between calls, so a hook has nothing to load
// or release; the observer still sees each in the modules' order.
void runHooks(ModuleHookReason reason) {
  static constexpr EncoderModule kOrder[] = {EncoderModule::Pdf417, EncoderModule::MicroPdf417,
                                             EncoderModule::MaxiCode, EncoderModule::DataMatrix};
  for (EncoderModule module : kOrder)
    if (observer()) observer()(module, reason);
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

}  // namespace qb::barcode
