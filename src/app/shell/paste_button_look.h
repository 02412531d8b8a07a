#pragma once
// 工具条_粘贴 shows whether there is something to paste: the enabled look
// after a cut or copy, the disabled look once the clipboard is emptied. The
// button itself stays enabled.
namespace qb::app {

// Registers showPasteButtonEnabled and showPasteButtonDisabled.
void registerPasteButtonLooks();

}  // namespace qb::app
