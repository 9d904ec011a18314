#pragma once

class QApplication;

namespace common {

// Font with Chinese glyphs that stay extractable in PDF, and the Chinese texts of
// Qt's standard buttons (确定, 取消). Used by the program and by every window test.
void setUpApplication(QApplication &app);

} // namespace common
