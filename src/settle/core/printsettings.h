#pragma once

namespace store {
class Database;
}

namespace settle {

// The three printed formats of the statement (srf.b6), by stored code.
enum class PrintFormat {
    ItemsAndStops =
        0, // 日期,名称,规格日发生量,规格日结余量,日发生量,结余量,租用天数,报停天数,单价,租金
    RunningRent = 1, // 日期,名称,发出数,回收数,结余量,租用天数,单价,租金,累计租金
    Periods = 2, // 日期,名称,发出数,回收数,结余量,起租日期,截止日期,租用天数,单价,租金
};

inline constexpr int kMinRowHeight = 10;
inline constexpr int kMaxRowHeight = 999;
// Heights of the footer after the last row: the total line alone when the charges summary
// follows it, the total line with page number and footnotes when it does not.
inline constexpr int kFooterWithSummary = 21;
inline constexpr int kFooterAlone = 43;

// The options of the printed statement, all global: the next statement of any contract uses them.
struct PrintSettings {
    PrintFormat format = PrintFormat::ItemsAndStops; // b6
    bool chargesSummary = true;                      // b5 = 1: 打印押金等栏
    int footerHeight = kFooterWithSummary;           // b3
    int rowHeight = kMinRowHeight;                   // b8: 调整打印表格高度
};

// Only the settings screen writes the format, so a code it never writes means the first one; a
// row height outside 10 … 999 is brought inside.
PrintSettings readPrintSettings(store::Database &db);

// Stores the row height, brought inside 10 … 999.
void storeRowHeight(store::Database &db, int height);
// Stores whether the charges summary prints, with the footer height that goes with it.
void storeChargesSummary(store::Database &db, bool printed);

} // namespace settle
