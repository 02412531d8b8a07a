#include "platform/print/cups_module/queue_ppd.h"

// The PPD calls are deprecated in libcups in favour of the IPP attributes,
// which do not carry the driver's page code; they are the only calls that
// build the page header a CUPS raster driver reads.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace qb::platform::gdi {
namespace {

ppd_file_t* ppdOf(void* p) { return static_cast<ppd_file_t*>(p); }

// Points to 0.01 mm.
int32_t hundredthsMmOfPoints(float points) {
  return static_cast<int32_t>(std::lround(points * 2540.0 / 72.0));
}

CupsMedia mediaOf(const ppd_size_t& size) {
  return {size.name, hundredthsMmOfPoints(size.width), hundredthsMmOfPoints(size.length)};
}

// A filter line: the type it takes and its cost. cupsFilter lines read
// "type cost program", cupsFilter2 lines "source destination cost program".
struct FilterLine {
  std::string_view type;
  int cost = 0;
};

FilterLine filterLine(const char* line, bool twoTypes) {
  std::string_view text(line);
  auto word = [&text] {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const std::string_view taken = text.substr(0, text.find(' '));
    text.remove_prefix(taken.size());
    return taken;
  };
  FilterLine filter{word(), 0};
  if (twoTypes) word();
  const std::string_view cost = word();
  std::from_chars(cost.data(), cost.data() + cost.size(), filter.cost);
  return filter;
}

// Types a driver takes beside its pages: printer commands and raw files.
bool pageType(std::string_view type) {
  return type != "application/vnd.cups-command" && type != "application/vnd.cups-raw";
}

QueueRaster rasterOf(std::string_view type) {
  for (const RasterType& known : kRasterTypes)
    if (type == known.mime) return known.raster;
  return QueueRaster::None;
}

}  // namespace

int dpiOfResolutionText(const char* text) {
  if (text == nullptr) return 0;
  char* end = nullptr;
  const long across = std::strtol(text, &end, 10);
  if (end == text || across <= 0 || across > 100000) return 0;
  std::string_view unit(end);
  if (unit.starts_with("x")) {
    std::strtol(end + 1, &end, 10);
    unit = end;
  }
  if (unit == "dpi") return static_cast<int>(across);
  if (unit == "dpcm" || unit == "dpc") return static_cast<int>(std::lround(across * 2.54));
  return 0;
}

std::unique_ptr<QueuePpd> QueuePpd::open(const std::string& queue, const CupsOptions& options, http_t* http) {
  if (http == nullptr) return nullptr;
  // Fetched over the job's own connection: cupsGetPPD3 opens a second one
  // of its own to the host the queue's address names, whose reads wait
  // without end on a server that stopped answering. The resource is the
  // queue's name as it is: libcups percent-encodes what it sends (a name
  // of Chinese characters, or one that holds a "%"), and the server
  // decodes it once.
  const std::string resource = "/printers/" + queue + ".ppd";
  char file[1024] = "";
  const int fd = cupsTempFd(file, sizeof file);
  if (fd < 0) return nullptr;
  const bool fetched = cupsGetFd(http, resource.c_str(), fd) == HTTP_STATUS_OK;
  ::close(fd);
  ppd_file_t* ppd = fetched ? ppdOpenFile(file) : nullptr;
  ::unlink(file);
  if (ppd == nullptr) return nullptr;
  ppdMarkDefaults(ppd);
  cupsMarkOptions(ppd, options.count(), options.list());
  return std::unique_ptr<QueuePpd>(new QueuePpd(ppd));
}

QueuePpd::~QueuePpd() { ppdClose(ppdOf(ppd_)); }

std::vector<int> QueuePpd::resolutions() const {
  std::vector<int> out;
  if (const ppd_option_t* option = ppdFindOption(ppdOf(ppd_), "Resolution")) {
    for (int i = 0; i < option->num_choices; ++i)
      if (const int dpi = dpiOfResolutionText(option->choices[i].choice); dpi > 0) out.push_back(dpi);
  }
  if (out.empty())
    if (const std::optional<int> dpi = markedResolution()) out.push_back(*dpi);
  return out;
}

std::optional<int> QueuePpd::markedResolution() const {
  ppd_file_t* ppd = ppdOf(ppd_);
  const ppd_choice_t* choice = ppdFindMarkedChoice(ppd, "Resolution");
  int dpi = choice ? dpiOfResolutionText(choice->choice) : 0;
  if (dpi <= 0)
    if (const ppd_attr_t* attr = ppdFindAttr(ppd, "DefaultResolution", nullptr))
      dpi = dpiOfResolutionText(attr->value);
  if (dpi <= 0) return std::nullopt;
  return dpi;
}

std::vector<CupsMedia> QueuePpd::media() const {
  std::vector<CupsMedia> out;
  const ppd_file_t* ppd = ppdOf(ppd_);
  for (int i = 0; i < ppd->num_sizes; ++i)
    if (std::strcmp(ppd->sizes[i].name, "Custom") != 0 && ppd->sizes[i].width > 0 && ppd->sizes[i].length > 0)
      out.push_back(mediaOf(ppd->sizes[i]));
  return out;
}

std::optional<CupsMedia> QueuePpd::markedMedia() const {
  const ppd_size_t* size = ppdPageSize(ppdOf(ppd_), nullptr);
  if (size == nullptr || size->width <= 0 || size->length <= 0) return std::nullopt;
  return mediaOf(*size);
}

std::optional<std::pair<CupsMedia, CupsMedia>> QueuePpd::customRange() const {
  const ppd_file_t* ppd = ppdOf(ppd_);
  if (!ppd->variable_sizes || ppd->custom_max[0] <= 0 || ppd->custom_max[1] <= 0) return std::nullopt;
  return std::make_pair(
      CupsMedia{"", hundredthsMmOfPoints(ppd->custom_min[0]), hundredthsMmOfPoints(ppd->custom_min[1])},
      CupsMedia{"", hundredthsMmOfPoints(ppd->custom_max[0]), hundredthsMmOfPoints(ppd->custom_max[1])});
}

std::optional<CupsMedia> QueuePpd::mediaLimit() const {
  // libcups reads MaxMediaWidth and MaxMediaHeight into custom_max, with
  // custom sizes or without.
  const ppd_file_t* ppd = ppdOf(ppd_);
  if (ppd->custom_max[0] <= 0 || ppd->custom_max[1] <= 0) return std::nullopt;
  return CupsMedia{"", hundredthsMmOfPoints(ppd->custom_max[0]), hundredthsMmOfPoints(ppd->custom_max[1])};
}

QueueRaster QueuePpd::rasterInput() const {
  ppd_file_t* ppd = ppdOf(ppd_);
  std::vector<FilterLine> filters;
  // A PPD with cupsFilter2 lines is filtered by them alone.
  for (ppd_attr_t* attr = ppdFindAttr(ppd, "cupsFilter2", nullptr); attr != nullptr;
       attr = ppdFindNextAttr(ppd, "cupsFilter2", nullptr))
    filters.push_back(filterLine(attr->value, true));
  if (filters.empty())
    for (int i = 0; i < ppd->num_filters; ++i) filters.push_back(filterLine(ppd->filters[i], false));
  QueueRaster chosen = QueueRaster::None;
  int cheapest = 0;
  for (const FilterLine& filter : filters) {
    if (!pageType(filter.type)) continue;
    const QueueRaster raster = rasterOf(filter.type);
    // A queue that also takes PDF or PostScript is no raster queue.
    if (raster == QueueRaster::None) return QueueRaster::None;
    if (chosen == QueueRaster::None || filter.cost < cheapest) {
      chosen = raster;
      cheapest = filter.cost;
    }
  }
  // No filter at all: a PostScript printer.
  return chosen;
}

std::vector<std::string> QueuePpd::choices(const char* option) const {
  std::vector<std::string> out;
  if (const ppd_option_t* found = ppdFindOption(ppdOf(ppd_), option))
    for (int i = 0; i < found->num_choices; ++i) out.emplace_back(found->choices[i].choice);
  return out;
}

std::string QueuePpd::markedChoice(const char* option) const {
  const ppd_choice_t* choice = ppdFindMarkedChoice(ppdOf(ppd_), option);
  return choice != nullptr ? choice->choice : "";
}

void QueuePpd::mark(const char* option, const std::string& choice) {
  ppdMarkOption(ppdOf(ppd_), option, choice.c_str());
}

bool QueuePpd::pageHeader(const CupsOptions& options, cups_page_header2_t& header) const {
  return cupsRasterInterpretPPD(&header, ppdOf(ppd_), options.count(), options.list(), nullptr) == 0;
}

}  // namespace qb::platform::gdi

#pragma GCC diagnostic pop
