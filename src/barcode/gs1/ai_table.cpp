#include "barcode/gs1/ai_table.h"

namespace qb::barcode {

namespace {

// Runs of consecutive identifiers of the same number of digits sharing one
// length and one description.
struct AiRun {
  int first;
  int last;
  int digits;
  const char* length;
  const char* description;
};

const AiRun kRuns[] = {
    {0, 0, 2, "18", "SSCC-18"},
    {1, 1, 2, "14", "SCC-14"},
    {2, 2, 2, "14", "Item Number Of Goods Contained"},
    {10, 10, 2, "1-20", "Batch or Lot Number"},
    {11, 11, 2, "6", "Production Date (YYMMDD)"},
    {12, 12, 2, "6", "Due Date (YYMMDD)"},
    {13, 13, 2, "6", "Packaging Date (YYMMDD)"},
    {15, 15, 2, "6", "Sell By Date (Quality)(YYMMDD)"},
    {17, 17, 2, "6", "Exp.Date (Safety) (YYMMDD)"},
    {20, 20, 2, "2", "Product Variant"},
    {21, 21, 2, "1-20", "Serial Number"},
    {22, 22, 2, "1-29", "HIBCC--Qty,Date,Batch & Link"},
    {23, 23, 2, "1-19", "Batch / Lot"},
    {30, 30, 2, "1-8", "Quantity"},
    {37, 37, 2, "1-8", "Quantity of Units Contained"},
    {43, 43, 2, "30", "To be determined"},
    {90, 90, 2, "1-30", "Mutually Agreed"},
    {91, 94, 2, "1-30", "Intra-Company (Internal)"},
    {95, 96, 2, "1-30", "Internal-Carriers"},
    {97, 99, 2, "1-30", "Intra-Company (Internal)"},
    {230, 239, 3, "1-19", "Lot Number"},
    {240, 240, 3, "1-30", "Add. Product Identification"},
    {241, 241, 3, "1-30", "Customer Part Number"},
    {242, 242, 3, "1-6", "Made-to-Order Variation Number"},
    {243, 243, 3, "1-20", "Packaging Component Number"},
    {250, 250, 3, "1-30", "Secondary Serial Number"},
    {251, 251, 3, "1-30", "Reference to Source Entity"},
    {252, 252, 3, "27", "GIST"},
    {400, 400, 3, "1-30", "Customer's Purchase Order #"},
    {401, 401, 3, "1-30", "Consignment #"},
    {402, 402, 3, "17", "Shipment Identification Number"},
    {403, 403, 3, "1-30", "Routing Code"},
    {410, 410, 3, "13", "Ship To (Deliver To) Loc."},
    {411, 411, 3, "13", "Bill To (Invoice To) Loc."},
    {412, 412, 3, "13", "Purchase From"},
    {413, 413, 3, "13", "Ship for UCC/EAN Location Code"},
    {414, 414, 3, "13", "EAN Loc Code for Phy. Ident."},
    {415, 415, 3, "13", "Pay to Loc"},
    {420, 420, 3, "1-20", "Ship To (Deliver To) Post Code"},
    {421, 421, 3, "4-12", "Ship To (Deliver To) Post Code"},
    {422, 422, 3, "3", "Country of Origin"},
    {423, 423, 3, "1-15", "Country of Initial Processing"},
    {424, 424, 3, "3", "Country of Processing"},
    {425, 425, 3, "3", "Country of Disassembly"},
    {426, 426, 3, "3", "Country Full Process Chain"},
    {3100, 3106, 4, "6", "Net Weight, Kilograms"},
    {3110, 3116, 4, "6", "Length in 1st Dimension,Meters"},
    {3120, 3126, 4, "6", "Width,Diam., or 2nd Dim,Meters"},
    {3130, 3136, 4, "6", "Dpth,Thk,Hght or 3rd Dim Mtrs"},
    {3140, 3146, 4, "6", "Area, Square, Meters"},
    {3150, 3156, 4, "6", "Volume, Litres"},
    {3160, 3166, 4, "6", "Volume, Cubic Meters"},
    {3200, 3206, 4, "6", "Net Weight, Pounds"},
    {3210, 3216, 4, "6", "Length or 1st Dim., Inches"},
    {3220, 3226, 4, "6", "Length or 1st Dimension, Feet"},
    {3230, 3236, 4, "6", "Length or 1st Dimension, Yards"},
    {3240, 3246, 4, "6", "Width, Dia. or 2nd Dim., Inches"},
    {3250, 3256, 4, "6", "Width, Dia. or 2nd Dim., Feet"},
    {3260, 3266, 4, "6", "Width, Dia. or 2nd Dim., Yards"},
    {3270, 3276, 4, "6", "Depth, Thickness, Height, Inches"},
    {3280, 3286, 4, "6", "Depth, Thickness, Height, Feet"},
    {3290, 3296, 4, "6", "Depth, Thickness, Height, Yards"},
    {3300, 3306, 4, "6", "Gross Weight, Kilograms"},
    {3310, 3316, 4, "6", "Length, Meters, Logistics"},
    {3320, 3326, 4, "6", "Width, Diameter, Meters, Log."},
    {3330, 3336, 4, "6", "Dpth, Thick, Height, Mtrs, Log."},
    {3340, 3346, 4, "6", "Area, Square Meters, Logistics"},
    {3350, 3356, 4, "6", "Gross Volume, Litres"},
    {3360, 3366, 4, "6", "Gross Volume, Cubic Meters"},
    {3370, 3376, 4, "6", "Kilograms per Square Meter"},
    {3400, 3406, 4, "6", "Gross Weight, Pounds"},
    {3410, 3416, 4, "6", "Length, Inches, Logistics"},
    {3420, 3426, 4, "6", "Length, Feet, Logistics"},
    {3430, 3436, 4, "6", "Length, Yards, Logistics"},
    {3440, 3446, 4, "6", "Width, Diameter, Inches, Log."},
    {3450, 3456, 4, "6", "Width, Diameter, Feet, Log."},
    {3460, 3466, 4, "6", "Width, Diameter, Yards, Log."},
    {3470, 3476, 4, "6", "Dpth, Thkness, Hght, Inchs, Log."},
    {3480, 3486, 4, "6", "Dpth, Thkness, Hght, Feet, Log."},
    {3490, 3496, 4, "6", "Dpth, Thkness, Hght, Yds, Log."},
    {3500, 3506, 4, "6", "Area Square Inches"},
    {3510, 3516, 4, "6", "Area Square Feet"},
    {3520, 3526, 4, "6", "Area Square Yards"},
    {3530, 3536, 4, "6", "Area Square Inches, Logistics"},
    {3540, 3546, 4, "6", "Area Square Feet, Logistics"},
    {3550, 3556, 4, "6", "Area Square Yards, Logistics"},
    {3560, 3566, 4, "6", "Net Weight, Troy Ounce"},
    {3570, 3576, 4, "6", "Net Volume Ounces"},
    {3600, 3606, 4, "6", "Volume, Quarts"},
    {3610, 3616, 4, "6", "Volume, Gallons"},
    {3620, 3626, 4, "6", "Gross Volume, Quarts"},
    {3630, 3636, 4, "6", "Gross Volume, Gallons"},
    {3640, 3646, 4, "6", "Volume, Cubic Inches"},
    {3650, 3656, 4, "6", "Volume, Cubic Feet"},
    {3660, 3666, 4, "6", "Volume, Cubic Yards"},
    {3670, 3676, 4, "6", "Gross Volume, Cubic Inches"},
    {3680, 3686, 4, "6", "Gross Volume, Cubic Feet"},
    {3690, 3696, 4, "6", "Gross Volume, Cubic Yards"},
    {3900, 3906, 4, "1-15", "Amount Payable"},
    {3910, 3916, 4, "3-18", "Amount Payable"},
    {3920, 3926, 4, "1-15", "Amount Payable"},
    {3930, 3936, 4, "3-18", "Amount Payable"},
    {7001, 7001, 4, "13", "NSN"},
    {7002, 7002, 4, "1-30", "MEAT CUT"},
    {7003, 7003, 4, "10", "Expiration Data and Time"},
    {7004, 7004, 4, "1-4", "Active Potency"},
    {7030, 7039, 4, "3-30", "PROCESSOR#S4"},
    {8001, 8001, 4, "14", "Roll products"},
    {8002, 8002, 4, "1-20", "Serial #'s for Cell Telephones"},
    {8003, 8003, 4, "13-30", "UPC/EAN # & Serial # of Asset"},
    {8004, 8004, 4, "1-30", "UCC/EAN Serial Identification"},
    {8005, 8005, 4, "6", "Identify Price/Unit of Measure"},
    {8006, 8006, 4, "18", "Component of an Article"},
    {8007, 8007, 4, "1-30", "International Bank Account Number (IBAN)"},
    {8008, 8008, 4, "8-12", "Date and Time of Production"},
    {8018, 8018, 4, "18", "Service Relation Number"},
    {8020, 8020, 4, "1-25", "Service Relation Number"},
    {8100, 8100, 4, "6", "Coupon Ext. Code - #,Sys,Off"},
    {8101, 8101, 4, "10", "Coupon Ext. Code - #,Sys,Off,End"},
    {8102, 8102, 4, "2", "Coupon ext. Code - #,Sys,0"},
    {8200, 8200, 4, "1-70", "Extended Packaging URL"},
};

constexpr size_t kIdentifierField = 4;
constexpr size_t kDescriptionField = 34;
// A description that does not fit its field is followed by this many blanks.
constexpr size_t kOverlongGap = 11;

std::string withDigits(int value, int digits) {
  std::string text = std::to_string(value);
  return std::string(static_cast<size_t>(digits) - text.size(), '0') + text;
}

std::string padded(const std::string& text, size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

std::vector<Gs1AiRow> buildTable() {
  std::vector<Gs1AiRow> rows;
  for (const AiRun& run : kRuns)
    for (int code = run.first; code <= run.last; ++code)
      rows.push_back({withDigits(code, run.digits), run.length, run.description});
  return rows;
}

}  // namespace

const std::vector<Gs1AiRow>& gs1AiTable() {
  static const std::vector<Gs1AiRow> table = buildTable();
  return table;
}

std::string gs1AiItemText(const Gs1AiRow& row) {
  const std::string description = row.description.size() > kDescriptionField
                                      ? row.description + std::string(kOverlongGap, ' ')
                                      : padded(row.description, kDescriptionField);
  return padded(row.code, kIdentifierField) + " " + description + row.length;
}

}  // namespace qb::barcode
