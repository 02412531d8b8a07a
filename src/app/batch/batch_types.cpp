#include "app/batch/batch_types.h"

#include <initializer_list>

namespace qb::app {

namespace {

constexpr BatchTypeItem kItems[] = {
    {"10进制流水号(0～9)", 1000},
    {"16进制流水号(0～9,A～F)", 1001},
    {"26进制流水号(A～Z)", 1002},
    {"36进制流水号(数字+字母)", 1003},
    {"32进制(去除I,L,O,Q)", 1004},
    {"32进制(去除I,O,Q,U)", 1005},
    {"34进制(去除I,O)", 1006},
    {"EAN-13/JAN-13", 24},
    {"EAN-8/JAN-8", 23},
    {"UPC-A", 25},
    {"UPC-E", 26},
    {"UPC-E Number system 1", 27},
    {"UPC_Supp2", 28},
    {"UPC_Supp5", 29},
    {"Code 128 A", 15},
    {"Code 128 B", 16},
    {"Code 128 C", 17},
    {"Code 128 Auto", 33},
    {"UCC/EAN(GS1)-128 A", 30},
    {"UCC/EAN(GS1)-128 B", 31},
    {"UCC/EAN(GS1)-128 C", 32},
    {"UCC/EAN(GS1)-128 Auto", 34},
    {"UCC/EAN(GS1)-128 Multi", 43},
    {"Codabar (NW-7)", 22},
    {"Code 39", 13},
    {"Code 39 Extended", 14},
    {"Code 93", 18},
    {"Code 93 Extended", 19},
    {"Interleaved 2of5", 10},
    {"Industrial 2of5 ", 11},
    {"Matrix 25 (矩阵25码)", 12},
    {"EAN-14", 38},
    {"ITF-14", 36},
    {"SCC-14 (ITF)", 39},
    {"SCC-14 (EAN-128)", 40},
    {"SSCC-18", 37},
    {"Code 11 (USD-8)", 46},
    {"LOGMARS", 48},
    {"Telepen", 47},
    {"Code MSI Plessey", 20},
    {"Code PostNet", 21},
    {"药品监管码", 44},
    {"电子监管码", 35},
    {"邮件条码", 45},
};

enum class Hint {
  Ean13,
  Ean8,
  UpcA,
  UpcE,
  Codabar,
  Code11,
  Code39,
  Code39Ascii,
  Interleaved,
  Industrial,
  Matrix,
  Code93,
  Code93Ascii,
  Msi,
  Code128A,
  Code128B,
  Code128C,
  Mail,
  Code128Auto,
  Postnet,
  AddOn,
  Gs1128,
  Gtin,
  Sscc,
  Supervision,
  DrugSupervision,
  Decimal,
  Serial16,
  Serial26,
  Serial36,
  Serial32L,
  Serial32U,
  Serial34,
  General,
};

struct TypeRow {
  std::initializer_list<int> types;
  BatchTypeInput input;
  Hint hint;
};

constexpr bool kDigits = true;
constexpr bool kCapitals = true;

// {digits only, capitals, max length, self-check, head, tail}
const TypeRow kRows[] = {
    {{24}, {kDigits, false, 12, SelfCheck::On}, Hint::Ean13},
    {{23}, {kDigits, false, 7, SelfCheck::On}, Hint::Ean8},
    {{25}, {kDigits, false, 11, SelfCheck::On}, Hint::UpcA},
    {{26, 27}, {kDigits, false, 6, SelfCheck::On}, Hint::UpcE},
    {{22}, {kDigits, false, 0, SelfCheck::Free, "A", "A"}, Hint::Codabar},
    {{46}, {false, false, 0, SelfCheck::Free}, Hint::Code11},
    {{13, 48}, {false, kCapitals, 0, SelfCheck::Free}, Hint::Code39},
    {{14}, {false, kCapitals, 0, SelfCheck::Free}, Hint::Code39Ascii},
    {{10}, {kDigits, false, 0, SelfCheck::Free}, Hint::Interleaved},
    {{36, 39}, {kDigits, false, 13, SelfCheck::On}, Hint::Interleaved},
    {{11}, {kDigits, false, 0, SelfCheck::Free}, Hint::Industrial},
    {{12}, {kDigits, false, 0, SelfCheck::Free}, Hint::Matrix},
    {{18}, {false, kCapitals, 0, SelfCheck::Off}, Hint::Code93},
    {{19}, {false, kCapitals, 0, SelfCheck::Off}, Hint::Code93Ascii},
    {{20}, {kDigits, false, 0, SelfCheck::Free}, Hint::Msi},
    {{15}, {false, kCapitals, 0, SelfCheck::On}, Hint::Code128A},
    {{16}, {false, false, 0, SelfCheck::On}, Hint::Code128B},
    {{17}, {kDigits, false, 0, SelfCheck::On}, Hint::Code128C},
    {{45}, {kDigits, false, 8, SelfCheck::On, "SA", "11"}, Hint::Mail},
    {{33}, {false, false, 0, SelfCheck::On}, Hint::Code128Auto},
    {{34}, {false, false, 0, SelfCheck::Off}, Hint::Code128Auto},
    {{21}, {kDigits, false, 0, SelfCheck::Off}, Hint::Postnet},
    {{28}, {kDigits, false, 2, SelfCheck::Off}, Hint::AddOn},
    {{29}, {kDigits, false, 5, SelfCheck::Off}, Hint::AddOn},
    {{30}, {false, kCapitals, 0, SelfCheck::Off}, Hint::Gs1128},
    {{31}, {false, false, 0, SelfCheck::Off}, Hint::Gs1128},
    {{32}, {kDigits, false, 0, SelfCheck::Off}, Hint::Gs1128},
    {{38, 40}, {kDigits, false, 13, SelfCheck::On}, Hint::Gtin},
    {{37}, {kDigits, false, 17, SelfCheck::On}, Hint::Sscc},
    {{35}, {kDigits, false, 20, SelfCheck::Off}, Hint::Supervision},
    {{44}, {kDigits, false, 20, SelfCheck::On}, Hint::DrugSupervision},
    {{1000}, {kDigits, false, 0, SelfCheck::Free}, Hint::Decimal},
    {{1001}, {false, kCapitals, 0, SelfCheck::Off}, Hint::Serial16},
    {{1002}, {false, kCapitals, 0, SelfCheck::Off}, Hint::Serial26},
    {{1003}, {false, kCapitals, 0, SelfCheck::Off}, Hint::Serial36},
    {{1004}, {false, kCapitals, 0, SelfCheck::Off}, Hint::Serial32L},
    {{1005}, {false, kCapitals, 0, SelfCheck::Off}, Hint::Serial32U},
    {{1006}, {false, kCapitals, 0, SelfCheck::Off}, Hint::Serial34},
};

const TypeRow* rowOf(int type) {
  for (const TypeRow& row : kRows)
    for (int t : row.types)
      if (t == type) return &row;
  return nullptr;
}

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr char kCode128Start[] =
    "    1981年，由COMPUTER "
    "IDENTICS公司开发的、对128个文字实施符号标准化的多级别码。其它条码的字符与其表示的数据呈1对1"
    "的关系，与此相对，CODE-"
    "128的特点是通过起始字符、代码集字符、转换字符的选择使用，可以使各个字符在任何场所表示3种"
    "数据。\r\n";
constexpr char kFullAscii[] =
    "码的全ASCII形式。使用2个字符可以将128个ASCII全部字符集进行编码，这2个字符由($,+,%,/"
    ")四个字符中的一个和26个英文"
    "字母的一个构成。";

// The hint under the type list for each kind of hint (UTF-8): an opening
// some kinds share, if any, and the text after it.
struct HintRow {
  Hint hint;
  const char* lead;
  const char* text;
};

const HintRow kHints[] = {
    {Hint::Ean13, nullptr,
     "    EAN-13国际商品条码。是当今世界上使用最广的商品条码。共 13 位数字组成，最后一位是校验码，根据"
     "前 12 位数字计算得出。是当今世界上广为使用的商品条码，已成为电子数据交换（EDI）的基础。"},
    {Hint::Ean8, nullptr,
     "    EAN-8国际商品条码。共 8 位数字组成，最后一位是校验码，根据前 7 位数字计算得出。是EAN-13的缩"
     "短版。"},
    {Hint::UpcA, nullptr,
     "    UPC-A国际商品条码。是当今世界上使用最广的商品条码。共 12 位数字组成，最后一位是校验码，根据"
     "前 11 位数字计算得出。用于在世界范围内唯一标识一种商品，主要为美国和加拿大使用。"},
    {Hint::UpcE, nullptr,
     "    UPC-E国际商品条码。是当今世界上使用最广的商品条码。由首位<系统字符>“0 or 1”再加上 7 位数字组"
     "成，最后一位是校验码，根据前 6 位数字计算得出。"},
    {Hint::Codabar, nullptr,
     "    是一种条、空均表示信息的非连续、可变长度、双向自检的条码，可表示数字0-9、字母A-D及特殊字符（"
     "+、—、$、：、/、·）,其中ABCD仅作为启始符和终止符，并可任意组合。主要用于医疗卫生、图书情报、物资"
     "等领域的自动认别。"},
    {Hint::Code11, nullptr,
     "    是1977年Intermec开发的数字条形码，对数字0~9，以及一个特殊字符(-)进行编码，共11个字符，也称为"
     "USD-8。"},
    {Hint::Code39, nullptr,
     "    是一种条、空均表示信息的非连续型条码，它可表示数字0-9、字母A-Z和八个控制字符（-、空格、/、＄"
     "、+、%、·、*）等44个字符，主要用于工业、图书及票证的自动化管理，目前使用极为广泛。"},
    {Hint::Code39Ascii, "    39", kFullAscii},
    {Hint::Interleaved, nullptr,
     "    正如其名，在表示前字符的黑条之间夹入表示后字符的白条，用5个黑条和5个白条表示2位数字。比其它"
     "的 2 of 5 相比密度要高。\r\n    由于能够通过二进制级别的条码进行较为粗糙的印刷，因此多使用于UPC"
     "标准物流符号及日本的标准物流符号等包装箱印刷中。"},
    {Hint::Industrial, nullptr,
     "    2 of 5基本上有5个条组成，包括2个宽条和3个窄条，其中前4条中的宽条表示重量，通过重量的总计来表"
     "示数值。\r\n    过去多使用于工业用途中，但由于只能表示数字，且密度较低，目前已经被CODE-39等所取"
     "代。另一方面，由于拥有密度低、条构成简单、适合包装箱打印等优点，被应用在物流管理等中。"},
    {Hint::Matrix, nullptr,
     "    Matrix意为活字的字母或铸型，在这里表示使黑条和白条双方具有了意义。条的构成为3个黑条和2个白条"
     "，其中2个为宽条。从外观上，3个黑条成为1个字符，因此密度也随之相应地提高。"},
    {Hint::Code93, nullptr,
     "    93码是一种长度可变的连续型字母数字式码制。其字符集成为数字0-9，26个大写字母和7个特殊字符（-"
     "、。、Space、/、+、%、￥）以及4个控制字符。每个字符由3个条和3个空，共9个元素宽度。"},
    {Hint::Code93Ascii, "    93", kFullAscii},
    {Hint::Msi, nullptr,
     "    它是一种脉冲宽度调制、无自检状态的代码，主要用于存储书架标签。 这是一种长度可变的格式，允许"
     "使用下列 10 种字符进行编码(0123456789)每个字符由 8 个元素组成： 四个条形和四个空白。"},
    {Hint::Code128A, kCode128Start, "起始字符A的情况 ＝ 接在后面的字符表示128字符。 "},
    {Hint::Code128B, kCode128Start, "起始字符B的情况 ＝ 接在后面的字符表示1位数的字母、数字以及记号。 "},
    {Hint::Code128C, kCode128Start, "起始字符C的情况 ＝ 接在后面的字符表示2位数。 "},
    {Hint::Mail, nullptr,
     "    印于挂号信函、邮政快件、汇款挂号、挂号印刷品、纸质品包裹等给据邮件标签上，采用128码字符集A和"
     "字符集C编制，13位结构数据。前2位是邮件种类代码，第12、13位数字是中华人民共和国行政区划代码，与居"
     "民身份证前二位数字相同。"},
    {Hint::Code128Auto, nullptr,
     "自动码根据CODE 128码符号长度最小原则，自动选择起始字符、切换字符和转换字符表示不同的128码。"},
    {Hint::Postnet, nullptr,
     "    POSTNET 符号单个条形的高度是可变的，而单个条宽是不可变的。 每个号码由包含★5（或9或11）个条形"
     "的图样组成。 用一个长的条形作为开始和结束条。主要用于邮件编码。"},
    {Hint::AddOn, nullptr, "   配合UPC码使用！"},
    {Hint::Gs1128, nullptr,
     "    UCC/EAN-128应用标识条码是一种连续型、非定长条码，能更多地标识贸易单元中需表示的信息，如产品"
     "批号、数量、规格、生产日期、有效期、交货地等。\r\n    UCC/EAN-128应用标识条码由应用标识符和数据"
     "两部分组成，每个应用标识符由2位到4位数字组成。条码应用标识的数据长度取决于应用标识符。条码应用标"
     "识采用UCC/EAN-128码表示，并且多个条码应用标识可由一个条码符号表示。UCC/EAN-128条码是由双字符起始"
     "符号、数据符、校验符、终止符及左、右侧空白区组成。"},
    {Hint::Gtin, nullptr,
     "    UCC/EAN-128条码前2位应用标识符为01的数据，其含义为全球贸易项目代码（Global Trade Item Number"
     "简称GTIN）"},
    {Hint::Sscc, nullptr,
     "    UCC/EAN-128条码前2位应用标识符为00的数据，其含义为系列货运包装箱代码(Serial Shipping Contain"
     "er Code,简称SSCC)"},
    {Hint::Supervision, nullptr,
     "    电子监管码是中国政府对产品实施电子监管为每件产品赋予的标识。每件产品的电子监管码唯一，即一物"
     "一码，简称监管码。采用UCC/EAN-128条码符号表示，应用标识符(AI)取值21，符合国际物品编码协会(GS1)条"
     "码码制规范要求。"},
    {Hint::DrugSupervision, nullptr,
     "    药品电子监管码是中国政府对药品实施电子监管为每件产品赋予的标识。每件产品的电子监管码唯一，即"
     "一件一码，好像商品的身份证，简称监管码。条码为20位长度的Code 128 C 类型。"},
    {Hint::Decimal, nullptr, "    生成一般0~9内的流水数据。"},
    {Hint::Serial16, nullptr, "    生成0~9，A~F内的流水数据。"},
    {Hint::Serial26, nullptr, "    生成26个字母A~Z内的流水数据。"},
    {Hint::Serial36, nullptr, "    生成26个字母A~Z和0~9组合的流水数据。"},
    {Hint::Serial32L, nullptr, "    生成26个字母A~Z和0~9组合(去除I,L,O,Q字母)的流水数据。"},
    {Hint::Serial32U, nullptr, "    生成26个字母A~Z和0~9组合(去除I,O,Q,U字母)的流水数据。"},
    {Hint::Serial34, nullptr, "    生成26个字母A~Z和0~9组合(去除I,O字母)的流水数据。"},
};

constexpr char kGeneralHint[] = "    请参阅相关资料文献！";

QString hintText(Hint hint) {
  for (const HintRow& row : kHints)
    if (row.hint == hint) return (row.lead ? u(row.lead) : QString()) + u(row.text);
  return u(kGeneralHint);
}

struct CheckPreviewRow {
  std::initializer_list<int> types;
  BatchCheckPreview preview;
};

constexpr CheckedValue kWhole = CheckedValue::Whole;
constexpr CheckedValue kDigitsAlone = CheckedValue::DigitsOnly;

// {needs 自校验, checked value, lengths, odd length, uses the method}
const CheckPreviewRow kCheckPreviews[] = {
    {{1000}, {true, kWhole, {}, false, true}},
    {{24}, {false, kWhole, {12}}},
    {{23}, {false, kWhole, {7}}},
    {{25}, {false, kWhole, {11}}},
    {{26, 27}, {false, kWhole, {6}}},
    {{45}, {false, kDigitsAlone, {8}}},
    {{22}, {true, kDigitsAlone, {}, false, true}},
    {{10}, {true, kWhole, {}, true}},
    {{36, 39}, {true, kWhole, {13}}},
    {{38, 40}, {true, kWhole, {13, 15}}},
    {{37}, {true, kWhole, {17, 19}}},
    {{11, 12}, {true, kWhole, {}}},
    {{13, 14, 48, 20, 46}, {true, kWhole, {}, false, true}},
};

}  // namespace

std::optional<BatchCheckPreview> batchCheckPreview(int type) {
  for (const CheckPreviewRow& row : kCheckPreviews)
    for (int t : row.types)
      if (t == type) return row.preview;
  return std::nullopt;
}

std::span<const BatchTypeItem> batchTypeItems() { return kItems; }

BatchTypeInput batchTypeInput(int type) {
  const TypeRow* row = rowOf(type);
  return row ? row->input : BatchTypeInput{};
}

bool batchTypeShowsCheckMethods(int type) {
  const std::optional<BatchCheckPreview> preview = batchCheckPreview(type);
  return preview && preview->usesMethod;
}

QString batchTypeHint(int type) {
  const TypeRow* row = rowOf(type);
  return hintText(row ? row->hint : Hint::General);
}

}  // namespace qb::app
