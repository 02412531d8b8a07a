#pragma once
// Every key of Qsystem.ini: section, key, type, default. The section and key
// names are the file's own, byte for byte; nothing reads or writes the file
// but through these rows (settings.h).

#include <array>

#include "platform/settings.h"

namespace qb::platform::setting {

using enum SettingType;

// The settings window's view page.
inline constexpr Setting kRulerColour{"Color", "ruler", Colour, "15133397"};
inline constexpr Setting kCanvasBackground{"Color", "background", Colour, "11505518"};
inline constexpr Setting kPageShadowColour{"Color", "shadow", Colour, "7954485"};
inline constexpr Setting kAssistLineColour{"Color", "assistance_line", Colour, "16776960"};
inline constexpr Setting kRulerCursorColour{"Color", "rulerline", Colour, "16711680"};
inline constexpr Setting kAssistLineStyle{"Ssistance", "yangshi", Number, "1"};
inline constexpr Setting kUndoDepth{"Undo", "once", Number, "10"};
inline constexpr Setting kRulerUnit{"unit", "show", Number, "1"};           // 1 millimetres, 2 centimetres
inline constexpr Setting kEditAfterDrawing{"Edit", "Always", Number, "1"};  // 1 edit, 2 do not
inline constexpr Setting kPageOutline{"Edit", "PageLine", FlagUnlessZero, "0"};
inline constexpr Setting kGuidePenStyle{"f_xx", "Default", Number, "3"};
inline constexpr Setting kGuidePenColour{"f_xs", "Default", Colour, "8388736"};
inline constexpr Setting kBoundFieldDisplay{"dbshow", "Default", Number, "2"};
inline constexpr Setting kNudgeStep{"Move_mm", "Default", Number, "100"};  // 0.01 mm

// The settings window's other pages.
inline constexpr Setting kNoWindowAtStart{"Open", "newfiles", Flag, "0"};
inline constexpr Setting kNoStartScreen{"Open", "Start screen", Flag, "0"};
inline constexpr Setting kPicturesLinked{"Pic", "read", FlagUnlessZero, "0"};  // "0" pictures are embedded
inline constexpr Setting kAutoBackup{"Save", "Auto", Flag, "1"};
inline constexpr Setting kNoVersionCheck{"verchk", "new", FlagUnlessZero, "0"};
inline constexpr Setting kVersionCheckAddress{"verchk", "url", Text, "https://quilbar.example"};
// A missing key reads as off, but the window's 置默认值 ticks the box and
// writes "1": the settings window's defaults and the reading at start-up
// disagree, and both are kept as the program always had them.
inline constexpr Setting kClearClipboardOnNew{"Clipboard", "Default", Flag, "0", "1"};

// Logging in.
inline constexpr Setting kLoginAtStart{"Password", "P", Flag, "0"};
inline constexpr Setting kLoginDatabasePassword{"Password", "Database", Text, "tumbro"};

inline constexpr Setting kUiLanguage{"Language", "UI", Number,
                                     "0"};  // 0 simplified, 1 traditional, 2 English

inline constexpr int kRecentFileCount = 8;
inline constexpr std::array<Setting, kRecentFileCount> kRecentFiles{{
    {"Recent File List", "1", Text, ""},
    {"Recent File List", "2", Text, ""},
    {"Recent File List", "3", Text, ""},
    {"Recent File List", "4", Text, ""},
    {"Recent File List", "5", Text, ""},
    {"Recent File List", "6", Text, ""},
    {"Recent File List", "7", Text, ""},
    {"Recent File List", "8", Text, ""},
}};

// Printing.
inline constexpr Setting kPageOutput{"Print", "Pages", Text, "vector"};
inline constexpr Setting kAskInputAtPrint{"Print", "enter", FlagUnlessZero, "0"};
inline constexpr Setting kPdfFolder{"Print", "PdfFolder", Text, ""};
// How long a print job waits for a print server that does not answer.
inline constexpr Setting kPrintServerTimeout{"Print", "ServerTimeout", Number, "30"};  // seconds

// Data sources: the ODBC drivers of the server kinds, and the limits of a query.
inline constexpr Setting kSqlServerDriver{"DataSource", "SqlServerDriver", Text, "FreeTDS"};
inline constexpr Setting kOracleDriver{"DataSource", "OracleDriver", Text, "Oracle"};
inline constexpr Setting kDb2Driver{"DataSource", "Db2Driver", Text, "IBM DB2 ODBC DRIVER"};
inline constexpr Setting kQueryTimeout{"Database", "QueryTimeout", Number, "60"};           // seconds
inline constexpr Setting kQueryResultLimit{"Database", "QueryResultLimit", Number, "256"};  // MiB
inline constexpr Setting kTextLineLimit{"Database", "TextLineLimit", Number, "1024"};       // KiB

// The new-label window's defaults, [Newsice], read in one place
// (print/windows/new_label_defaults.h) for two users: the window, which
// shows a missing key with the default, and the label made from them
// without the window (the label at start-up and 新建), which takes the
// alternate where a row has one: that label gets a top margin of 4 mm, a
// left margin of 5 mm and a corner of 5.5 mm whatever the shape, while the
// window shows "0.00", "0.00" and "20" (the corner only for a rounded
// rectangle). Both are the program's behaviour, so the row keeps both.
inline constexpr Setting kNewPrinterKind{"Newsice", "paper0", Number, "0"};  // 0 ordinary printer
inline constexpr Setting kNewPaperItem{"Newsice", "paper1", Number, "4"};
inline constexpr Setting kNewPaperWidth{"Newsice", "paper2", Number, "210.00"};
inline constexpr Setting kNewPaperHeight{"Newsice", "paper3", Number, "297.00"};
inline constexpr Setting kNewOrientation{"Newsice", "paper4", Number, "0"};  // 0 portrait
inline constexpr Setting kNewTopMargin{"Newsice", "paper5", Number, "0.00", "4.00"};
inline constexpr Setting kNewLeftMargin{"Newsice", "paper6", Number, "0.00", "5.00"};
inline constexpr Setting kNewArrangement{"Newsice", "paper7", Number, "0"};  // 1 column by column
inline constexpr Setting kNewMirror{"Newsice", "paper8", FlagUnlessZero, "0"};
inline constexpr Setting kNewPixelDriver{"Newsice", "PrintQD", FlagUnlessZero, "0"};
inline constexpr Setting kNewResolutionItem{"Newsice", "PrintDPI", Number, ""};  // "-1" the printer's own
inline constexpr Setting kNewLabelWidth{"Newsice", "width", Number, "90.00"};
inline constexpr Setting kNewLabelHeight{"Newsice", "high", Number, "55.00"};
inline constexpr Setting kNewHorizontalGap{"Newsice", "jianju", Number, "2.00"};
inline constexpr Setting kNewVerticalGap{"Newsice", "hangju", Number, "2.00"};
inline constexpr Setting kNewColumns{"Newsice", "lieshu", Number, "1"};
inline constexpr Setting kNewRows{"Newsice", "hangshu", Number, "1"};
inline constexpr Setting kNewAutoFit{"Newsice", "AutoLH", Flag, "1"};
inline constexpr Setting kNewShape{"Newsice", "shape", Number, "0"};
inline constexpr Setting kNewCornerSize{"Newsice", "shapejd", Number, "20", "5.5"};
inline constexpr Setting kNewBackgroundColour{"Newsice", "color", Colour, "16777215"};
inline constexpr Setting kNewTextureItem{"Newsice", "diwen", Number, "0"};
inline constexpr Setting kNewTextureColour{"Newsice", "dwcolor", Colour, "12632256"};

}  // namespace qb::platform::setting
