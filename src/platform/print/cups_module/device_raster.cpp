#include "platform/print/cups_module/device_raster.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/print/cups_module/server_connection.h"
#include "platform/print/print_messages.h"

namespace qb::platform::gdi {
namespace {

constexpr char kPdf[] = "application/pdf";

// The attributes asked, as CUPS's IPP backend asks them before a job.
constexpr std::array<const char*, 7> kAsked = {"document-format-supported",
                                               "pwg-raster-document-resolution-supported",
                                               "pwg-raster-document-type-supported",
                                               "pwg-raster-document-sheet-back",
                                               "urf-supported",
                                               "printer-resolution-default",
                                               "media-supported"};

// How far a listed paper may be from the job's and still be it, in 0.01 mm
// (PWG's names round sizes to whole hundredths of an inch or millimetre).
constexpr int kSameSize = 100;

// The raster colour types the program writes, the fewest bytes first (PWG
// names; urf-supported calls them W8 and SRGB24, and has no 1-bit black).
struct RasterType {
  const char* pwg;
  const char* urf;
};
constexpr std::array<RasterType, 3> kTypes = {
    {{"black_1", nullptr}, {"sgray_8", "W8"}, {"srgb_8", "SRGB24"}}};

std::vector<std::string> stringsOf(ipp_t* answer, const char* name) {
  std::vector<std::string> values;
  ipp_attribute_t* attribute = ippFindAttribute(answer, name, IPP_TAG_ZERO);
  for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i)
    if (const char* value = ippGetString(attribute, i, nullptr)) values.emplace_back(value);
  return values;
}

bool holds(const std::vector<std::string>& values, std::string_view value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

std::string joined(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += (text.empty() ? "" : ",") + value;
  return text;
}

int dpiOf(ipp_attribute_t* attribute, int index) {
  int down = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  const int across = ippGetResolution(attribute, index, &down, &units);
  if (across <= 0 || down <= 0) return 0;
  return units == IPP_RES_PER_CM ? static_cast<int>(across * 2.54 + 0.5) : across;
}

// A PWG raster's resolution: the printer's default one when it lists it
// for PWG raster, else the first it lists; 0 when it lists none usable.
int pwgDpi(ipp_t* answer) {
  ipp_attribute_t* listed =
      ippFindAttribute(answer, "pwg-raster-document-resolution-supported", IPP_TAG_RESOLUTION);
  ipp_attribute_t* preferred = ippFindAttribute(answer, "printer-resolution-default", IPP_TAG_RESOLUTION);
  const int wanted = preferred != nullptr ? dpiOf(preferred, 0) : 0;
  int first = 0;
  for (int i = 0; listed != nullptr && i < ippGetCount(listed); ++i) {
    const int dpi = dpiOf(listed, i);
    if (dpi > 0 && dpi == wanted) return dpi;
    if (first == 0) first = dpi;
  }
  return first;
}

// An Apple raster's resolution: the first of urf-supported's RS values
// ("RS300", "RS300-600").
int urfDpi(const std::vector<std::string>& urf) {
  for (const std::string& keyword : urf)
    if (keyword.starts_with("RS")) return std::max(0, std::atoi(keyword.c_str() + 2));
  return 0;
}

const char* pwgType(const std::vector<std::string>& types) {
  for (const RasterType& type : kTypes)
    if (holds(types, type.pwg)) return type.pwg;
  return nullptr;
}

const char* urfType(const std::vector<std::string>& urf) {
  for (const RasterType& type : kTypes)
    if (type.urf != nullptr && holds(urf, type.urf)) return type.pwg;
  return nullptr;
}

pwg_media_t* mediaOf(const std::string& name) {
  if (name.empty()) return nullptr;
  if (pwg_media_t* media = pwgMediaForPWG(name.c_str())) return media;
  if (pwg_media_t* media = pwgMediaForPPD(name.c_str())) return media;
  return pwgMediaForLegacy(name.c_str());
}

// The job's paper as the printer names it: the paper it lists of that
// size (a printer takes its own names, and may take no other), else PWG's
// name of the size.
std::string printerMediaName(const pwg_media_t& paper, const std::vector<std::string>& listed) {
  // libcups builds the sizes it has no table entry of in one buffer of the
  // thread's: the job's paper is copied before another is looked up.
  const int width = paper.width, length = paper.length;
  const std::string own = paper.pwg != nullptr ? paper.pwg : "";
  for (const std::string& keyword : listed) {
    const pwg_media_t* size = keyword.starts_with("custom_") ? nullptr : pwgMediaForPWG(keyword.c_str());
    if (size != nullptr && std::abs(size->width - width) <= kSameSize &&
        std::abs(size->length - length) <= kSameSize)
      return keyword;
  }
  return own;
}

std::string printerText(const cups_dest_t& dest) {
  return print_text::fillIn(print_text::kPrinter, {dest.name});
}

DeviceInput nothing(std::string refusal) {
  DeviceInput input;
  input.kind = DeviceInput::Kind::Nothing;
  input.pagesCounted = true;
  input.refusal = std::move(refusal);
  return input;
}

// The raster of `type` at `dpi` for the job's paper; Nothing with why when
// it cannot be had.
DeviceInput rasterInput(const cups_dest_t& dest, QueueRaster raster, const char* type, int dpi,
                        const std::string& media, const std::vector<std::string>& sheetBack) {
  const char* format = raster == QueueRaster::Pwg ? "PWG" : "Apple";
  if (dpi <= 0)
    return nothing(print_text::fillIn(print_text::kRasterWithoutResolution, {printerText(dest), format}));
  if (type == nullptr)
    return nothing(print_text::fillIn(print_text::kRasterWithoutColourType, {printerText(dest), format}));
  pwg_media_t* paper = mediaOf(media);
  if (paper == nullptr)
    return nothing(print_text::fillIn(print_text::kPaperNotSayable, {printerText(dest), media}));
  DeviceInput input;
  input.kind = DeviceInput::Kind::Raster;
  input.raster = raster;
  input.pagesCounted = true;
  const char* back = sheetBack.empty() ? "normal" : sheetBack.front().c_str();
  if (!cupsRasterInitPWGHeader(&input.header, paper, type, dpi, dpi, "one-sided", back))
    return nothing(
        print_text::fillIn(print_text::kDeviceRasterNotSetUp, {printerText(dest), cupsRasterErrorString()}));
  // The whole page is printed: libcups sets the integer box alone.
  cups_page_header2_t& h = input.header;
  h.cupsImagingBBox[0] = h.cupsImagingBBox[1] = 0;
  h.cupsImagingBBox[2] = h.cupsPageSize[0];
  h.cupsImagingBBox[3] = h.cupsPageSize[1];
  return input;
}

}  // namespace

DeviceInput deviceInput(const cups_dest_t& dest, const std::string& media, const CupsWait& jobWait) {
  const char* uri = cupsGetOption("device-uri", dest.num_options, dest.options);
  char scheme[32] = "", user[256] = "", host[256] = "", resource[HTTP_MAX_URI] = "";
  int port = 0;
  const bool ipp = uri != nullptr &&
                   httpSeparateURI(HTTP_URI_CODING_ALL, uri, scheme, sizeof scheme, user, sizeof user, host,
                                   sizeof host, &port, resource, sizeof resource) >= HTTP_URI_STATUS_OK &&
                   (std::string_view(scheme) == "ipp" || std::string_view(scheme) == "ipps");
  // A queue without a driver for another device (a socket, a USB printer)
  // gets what it is given, as lp gives it; nothing counts its pages.
  if (!ipp) return DeviceInput{};
  // The printer's own deadline is the job's; its failure is no failure of
  // the print server.
  CupsWait wait;
  wait.seconds = jobWait.seconds;
  wait.keepWaiting = jobWait.keepWaiting;
  ServerConnection device(
      wait, host, port,
      std::string_view(scheme) == "ipps" ? HTTP_ENCRYPTION_ALWAYS : HTTP_ENCRYPTION_IF_REQUESTED);
  if (device.http() == nullptr)
    return nothing(print_text::fillIn(print_text::kDeviceUnreachable, {printerText(dest), uri}));
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", kAsked.size(), nullptr,
                kAsked.data());
  ipp_t* answer = cupsDoRequest(device.http(), request, resource);
  if (answer == nullptr || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    ippDelete(answer);
    return nothing(print_text::fillIn(print_text::kDeviceSaidNoFormats,
                                      {printerText(dest), uri, cupsLastErrorString()}));
  }
  const std::vector<std::string> formats = stringsOf(answer, "document-format-supported");
  const std::vector<std::string> urf = stringsOf(answer, "urf-supported");
  const std::vector<std::string> sheetBack = stringsOf(answer, "pwg-raster-document-sheet-back");
  DeviceInput input;
  input.pagesCounted = true;
  if (holds(formats, kPdf)) {
    // A printer that takes PDF draws it itself.
  } else if (holds(formats, kPwgRasterFormat)) {
    input =
        rasterInput(dest, QueueRaster::Pwg, pwgType(stringsOf(answer, "pwg-raster-document-type-supported")),
                    pwgDpi(answer), media, sheetBack);
  } else if (holds(formats, kAppleRasterFormat)) {
    input = rasterInput(dest, QueueRaster::Apple, urfType(urf), urfDpi(urf), media, sheetBack);
  } else {
    input = nothing(
        print_text::fillIn(print_text::kDeviceTakesNothingWritten, {printerText(dest), joined(formats)}));
  }
  const std::vector<std::string> papers = stringsOf(answer, "media-supported");
  input.namesPaper = !papers.empty();
  if (input.kind != DeviceInput::Kind::Nothing && input.namesPaper)
    if (const pwg_media_t* paper = mediaOf(media)) input.media = printerMediaName(*paper, papers);
  ippDelete(answer);
  return input;
}

}  // namespace qb::platform::gdi
