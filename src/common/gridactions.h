#pragma once

class QTableView;

namespace common {

// What every grid offers on its context menu: "复制" (Ctrl+C, the selected cells as
// tab-separated text), "导出为 Excel 文件..." and "导出为 CSV 文件..." (the whole grid as it is
// shown, named after its window). The actions are found by objectName: gridCopy,
// gridExportExcel, gridExportCsv.
void addGridActions(QTableView *view);

} // namespace common
