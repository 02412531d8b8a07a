#include "data/db/dbf_code_pages.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/ascii_chars.h"
#include "platform/gbk_chars.h"

namespace qb::data::db {

namespace {

// The model text's own bytes: read as they are.
constexpr int kGbkCodePage = 936;
constexpr std::string_view kGbk = "GBK";

// The Windows numbers of the code pages a DBF is read in, with glibc's name
// of each.
struct CodePage {
  int number;
  const char* charset;
};
constexpr std::array<CodePage, 46> kCodePages = {{
    {437, "CP437"},         {737, "CP737"},         {775, "CP775"},         {850, "CP850"},
    {852, "CP852"},         {855, "CP855"},         {857, "CP857"},         {860, "CP860"},
    {861, "CP861"},         {862, "CP862"},         {863, "CP863"},         {864, "CP864"},
    {865, "CP865"},         {866, "CP866"},         {869, "CP869"},         {874, "CP874"},
    {932, "CP932"},         {kGbkCodePage, "GBK"},  {949, "CP949"},         {950, "CP950"},
    {1250, "CP1250"},       {1251, "CP1251"},       {1252, "CP1252"},       {1253, "CP1253"},
    {1254, "CP1254"},       {1255, "CP1255"},       {1256, "CP1256"},       {1257, "CP1257"},
    {1258, "CP1258"},       {20866, "KOI8-R"},      {21866, "KOI8-U"},      {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},  {28593, "ISO-8859-3"},  {28594, "ISO-8859-4"},  {28595, "ISO-8859-5"},
    {28596, "ISO-8859-6"},  {28597, "ISO-8859-7"},  {28598, "ISO-8859-8"},  {28599, "ISO-8859-9"},
    {28603, "ISO-8859-13"}, {28604, "ISO-8859-14"}, {28605, "ISO-8859-15"}, {28606, "ISO-8859-16"},
    {51932, "EUC-JP"},      {65001, "UTF-8"},
}};

// The language driver bytes of the dBASE header and their code pages.
struct LanguageDriver {
  int id;
  int codePage;
};
constexpr std::array<LanguageDriver, 20> kLanguageDrivers = {{
    {0x01, 437}, {0x02, 850},  {0x03, 1252}, {0x57, 1252}, {0x13, 932},  {0x7B, 932}, {0x4D, 936},
    {0x7A, 936}, {0x4E, 949},  {0x79, 949},  {0x4F, 950},  {0x78, 950},  {0x64, 852}, {0x65, 866},
    {0x26, 866}, {0xC8, 1250}, {0xC9, 1251}, {0xCA, 1254}, {0xCB, 1253}, {0x7C, 874},
}};

// The names a ".cpg" gives a code page, written without blanks, "-" and
// "_" (the ISO 8859 parts and the numbered forms are read by rule).
struct CodePageName {
  std::string_view name;
  int codePage;
};
constexpr std::array<CodePageName, 13> kCodePageNames = {{
    {"UTF8", 65001},
    {"GBK", kGbkCodePage},
    {"GB2312", kGbkCodePage},
    {"GB18030", kGbkCodePage},
    {"BIG5", 950},
    {"SJIS", 932},
    {"SHIFTJIS", 932},
    {"EUCKR", 949},
    {"UHC", 949},
    {"EUCJP", 51932},
    {"KOI8R", 20866},
    {"KOI8U", 21866},
    {"LATIN1", 28591},
}};

// The ISO 8859 part numbers and the Windows code pages that hold them.
constexpr int kIso8859Base = 28590;
constexpr int kIso8859LastPart = 16;

const char* charsetOf(int codePage) {
  for (const CodePage& page : kCodePages)
    if (page.number == codePage) return page.charset;
  return nullptr;
}

std::string_view withoutPrefix(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

// A whole number written in `digits` alone; 0 for anything else.
int numberOf(std::string_view digits) {
  if (digits.empty() || digits.size() > 6 ||
      !std::all_of(digits.begin(), digits.end(), platform::isAsciiDigit))
    return 0;
  return std::atoi(std::string(digits).c_str());
}

// The Windows number of a ".cpg" text ("1252", "CP1252", "ANSI 1252",
// "Windows-1252", "88591", "ISO-8859-1", "UTF-8", …); 0 when it names
// none the table holds.
int codePageOfName(const std::string& text) {
  std::string key;
  for (const char c : platform::toUpperAscii(text))
    if (c != ' ' && c != '-' && c != '_' && c != '\r' && c != '\n' && c != '\t') key.push_back(c);
  for (const CodePageName& entry : kCodePageNames)
    if (entry.name == key) return entry.codePage;
  const std::string_view name = key;
  for (std::string_view iso : {"ISO8859", "8859"}) {
    if (!name.starts_with(iso)) continue;
    const int part = numberOf(name.substr(iso.size()));
    return part >= 1 && part <= kIso8859LastPart ? kIso8859Base + part : 0;
  }
  std::string_view number = name;
  for (std::string_view prefix : {"CP", "ANSI", "WINDOWS", "IBM", "MS"})
    number = withoutPrefix(number, prefix);
  return numberOf(number);
}

}  // namespace

std::string dbfCharset(const std::string& codePage) {
  int number = 0;
  if (codePage.starts_with("LDID/")) {
    const int id = std::atoi(codePage.c_str() + 5);
    for (const LanguageDriver& driver : kLanguageDrivers)
      if (driver.id == id) number = driver.codePage;
  } else {
    number = codePageOfName(codePage);
  }
  const char* charset = charsetOf(number);
  return charset ? charset : std::string(kGbk);
}

std::vector<std::string> dbfCharsets() {
  std::vector<std::string> charsets;
  for (const CodePage& page : kCodePages) charsets.emplace_back(page.charset);
  return charsets;
}

}  // namespace qb::data::db
