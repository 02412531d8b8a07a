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

#include "platform/gdi/device/device_context.h"
#include "platform/gdi/device/gdi_object.h"
#include "platform/gdi/fonts/font_aliases.h"
#include "platform/gdi/fonts/font_families.h"
#include "platform/gdi/fonts/font_request.h"
#include "platform/gdi/geometry/geometry.h"
#include "platform/gdi/geometry/mapping.h"
#include "platform/gdi/metafile/metafile_dc.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/color.h"
#include "platform/gdi/objects/pen.h"
#include "platform/gdi/objects/rop.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/pictures/picture.h"
#include "platform/gdi/pictures/picture_codecs.h"
#include "platform/gdi/raster/raster_dc.h"
