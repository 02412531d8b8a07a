#pragma once
// The call of the TIFF module (quilbar-tiff.so, program_modules.h): rows
// written as a TIFF file in memory by libtiff. The module holds libtiff and
// the codecs it brings (WebP, JBIG, LERC), which the program does not link:
// only a TIFF export asks for them. The program never defines this
// function; it calls it through QB_MODULE_FUNCTION (picture_codecs.cpp).

#include <cstdint>
#include <vector>

#include "platform/gdi/pictures/picture_codecs.h"

// `rows` as a TIFF: 8-bit RGB, or one grey byte a pixel with a grey palette
// (options.grey); false when libtiff fails.
extern "C" bool qb_tiff_encode(const qb::platform::gdi::EncoderRows& rows,
                               const qb::platform::gdi::EncodeOptions& options, std::vector<uint8_t>& bytes);
