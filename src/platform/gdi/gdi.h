#pragma once
// The drawing platform in one include.
//
//   DeviceContext   state (map mode, pen, brush, font, ROP2, colours,
//                   positions, clip) and drawing in logical coordinates
//     RasterDc      into a Dib, with the platform's pixel rules
//     MetafileDc    recording EMF or placeable WMF
//   Dib             1/4/8/24/32-bit or grey bitmap, bottom-up rows, BMP bytes
//   Pen, Brush, FontRequest   values; GdiObject<T> when handles are shared
//   Mapping, mulDiv, referenceScreen   map modes on a fixed 96-dpi screen
//   Picture, loadPicture, encodePng/encodeJpeg/writeTiff
//   installedFontFamilies, installedFamilyFor (alias table), iconTitleFont

#include "platform/gdi/brush.h"
#include "platform/gdi/color.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/font_aliases.h"
#include "platform/gdi/font_families.h"
#include "platform/gdi/font_request.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/metafile_dc.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/picture.h"
#include "platform/gdi/picture_codecs.h"
#include "platform/gdi/raster_dc.h"
#include "platform/gdi/rop.h"
