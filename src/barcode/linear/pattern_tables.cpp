#include "barcode/linear/pattern_tables.h"

#include <cstddef>

namespace qb::barcode {

// ISO/IEC 16390 narrow (0) / wide (1) flags.
const std::array<const char*, 10> kTwoOfFivePatterns = {"00110", "10001", "01001", "11000", "00101",
                                                        "10100", "01100", "00011", "10010", "01010"};

// ISO/IEC 16388 patterns: bars "5"/"6", spaces "0"/"1" (narrow/wide).
const std::array<CharPattern, 44> kCode39Table = {{
    {'0', "505160605"}, {'1', "605150506"}, {'2', "506150506"}, {'3', "606150505"}, {'4', "505160506"},
    {'5', "605160505"}, {'6', "506160505"}, {'7', "505150606"}, {'8', "605150605"}, {'9', "506150605"},
    {'A', "605051506"}, {'B', "506051506"}, {'C', "606051505"}, {'D', "505061506"}, {'E', "605061505"},
    {'F', "506061505"}, {'G', "505051606"}, {'H', "605051605"}, {'I', "506051605"}, {'J', "505061605"},
    {'K', "605050516"}, {'L', "506050516"}, {'M', "606050515"}, {'N', "505060516"}, {'O', "605060515"},
    {'P', "506060515"}, {'Q', "505050616"}, {'R', "605050615"}, {'S', "506050615"}, {'T', "505060615"},
    {'U', "615050506"}, {'V', "516050506"}, {'W', "616050505"}, {'X', "515060506"}, {'Y', "615060505"},
    {'Z', "516060505"}, {'-', "515050606"}, {'.', "615050605"}, {' ', "516050605"}, {'*', "515060605"},
    {'$', "515151505"}, {'/', "515150515"}, {'+', "515051515"}, {'%', "505151515"},
}};

const std::array<const char*, 128> kCode39AsciiTable = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    " ",  "/A", "/B", "/C", "/D", "/E", "/F", "/G", "/H", "/I", "/J", "/K", "/L", "-",  ".",  "/O",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
};

// AIM USS Code 93 width digits.
const std::array<CharPattern, 47> kCode93Table = {{
    {'0', "131112"}, {'1', "111213"}, {'2', "111312"}, {'3', "111411"}, {'4', "121113"}, {'5', "121212"},
    {'6', "121311"}, {'7', "111114"}, {'8', "131211"}, {'9', "141111"}, {'A', "211113"}, {'B', "211212"},
    {'C', "211311"}, {'D', "221112"}, {'E', "221211"}, {'F', "231111"}, {'G', "112113"}, {'H', "112212"},
    {'I', "112311"}, {'J', "122112"}, {'K', "132111"}, {'L', "111123"}, {'M', "111222"}, {'N', "111321"},
    {'O', "121122"}, {'P', "131121"}, {'Q', "212112"}, {'R', "212211"}, {'S', "211122"}, {'T', "211221"},
    {'U', "221121"}, {'V', "222111"}, {'W', "112122"}, {'X', "112221"}, {'Y', "122121"}, {'Z', "123111"},
    {'-', "121131"}, {'.', "311112"}, {' ', "311211"}, {'$', "321111"}, {'/', "112131"}, {'+', "113121"},
    {'%', "211131"}, {'[', "121221"}, {']', "312111"}, {'{', "311121"}, {'}', "122211"},
}};

const std::array<const char*, 128> kCode93AsciiTable = {
    "]U", "[A", "[B", "[C", "[D", "[E", "[F", "[G", "[H", "[I", "[J", "[K", "[L", "[M", "[N", "[O",
    "[P", "[Q", "[R", "[S", "[T", "[U", "[V", "[W", "[X", "[Y", "[Z", "]A", "]B", "]C", "]D", "]E",
    " ",  "{A", "{B", "{C", "{D", "{E", "{F", "{G", "{H", "{I", "{J", "{K", "{L", "{M", "{N", "{O",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "{Z", "]F", "]G", "]H", "]I", "]J",
    "]V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "]K", "]L", "]M", "]N", "]O",
    "]W", "}A", "}B", "}C", "}D", "}E", "}F", "}G", "}H", "}I", "}J", "}K", "}L", "}M", "}N", "}O",
    "}P", "}Q", "}R", "}S", "}T", "}U", "}V", "}W", "}X", "}Y", "}Z", "]P", "]Q", "]R", "]S", "]T",
};

// MSI Plessey: the four bits of the digit, most significant first; 0 is "51", 1 is "60".
const std::array<const char*, 10> kMsiPatterns = {"51515151", "51515160", "51516051", "51516060", "51605151",
                                                  "51605160", "51606051", "51606060", "60515151", "60515160"};

// POSTNET: a full bar "5" for each 1 of the digit's code (weights 7, 4, 2, 1, 0),
// a short bar "A" for each 0, every bar followed by the space "1".
const std::array<const char*, 10> kPostnetPatterns = {"5151A1A1A1", "A1A1A15151", "A1A151A151", "A1A15151A1",
                                                      "A151A1A151", "A151A151A1", "A15151A1A1", "51A1A1A151",
                                                      "51A1A151A1", "51A151A1A1"};

const std::array<CharPattern, 20> kCodabarTable = {{
    {'1', "5050615"}, {'2', "5051506"}, {'3', "6150505"}, {'4', "5060515"}, {'5', "6050515"},
    {'6', "5150506"}, {'7', "5150605"}, {'8', "5160505"}, {'9', "6051505"}, {'0', "5050516"},
    {'-', "5051605"}, {'$', "5061505"}, {':', "6050606"}, {'/', "6060506"}, {'.', "6060605"},
    {'+', "5060606"}, {'A', "5061515"}, {'B', "5151506"}, {'C', "5051516"}, {'D', "5051615"},
}};

const std::array<const char*, 10> kEanSetA = {"2605", "1x6y1x5y", "1x5y1x6y", "0805",     "0526",
                                              "0625", "0508",     "0y7x0y6x", "0y6x0y7x", "2506"};
const std::array<const char*, 10> kEanSetB = {"0517", "0y6x1y6x", "1y6x0y6x", "0535",     "1705",
                                              "0715", "3505",     "1x5y2x5y", "2x5y1x5y", "1507"};
const std::array<const char*, 10> kEanSetC = {"7150", "6x1y6x0y", "6x0y6x1y", "5350",     "5071",
                                              "5170", "5053",     "5y2x5y1x", "5y1x5y2x", "7051"};

const std::array<const char*, 10> kEan13Parity = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                  "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
const std::array<const char*, 10> kUpcEParity0 = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                                  "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
const std::array<const char*, 10> kUpcEParity1 = {"AAABBB", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                  "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

const std::array<const char*, 12> kCode11Patterns = {"11112", "21112", "12112", "22111", "11212", "21211",
                                                     "12211", "11122", "21121", "21111", "11211", "11221"};

namespace {

template <std::size_t N>
int findRow(const std::array<CharPattern, N>& table, char character) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].character == character) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::string translateFullAscii(std::string_view text, const std::array<const char*, 128>& table) {
  std::string translated;
  for (char c : text) {
    int byte = static_cast<signed char>(c);
    if (byte >= 1) translated += table[static_cast<std::size_t>(byte)];
  }
  return translated;
}

int findCode39Row(char character) { return findRow(kCode39Table, character); }
int findCode93Row(char character) { return findRow(kCode93Table, character); }
int findCodabarRow(char character) { return findRow(kCodabarTable, character); }

}  // namespace qb::barcode
