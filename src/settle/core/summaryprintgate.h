#pragma once

#include <QtGlobal>

namespace settle {

// When a summary may be printed: after a run that produced lines, until the search text or the
// cut-off date changes, since the lines then no longer answer what the window shows. A run that
// failed or was abandoned leaves the gate as it was, as it leaves the lines.
class SummaryPrintGate {
  public:
    void ran(qsizetype lines) { m_open = lines > 0; }
    void inputChanged() { m_open = false; }
    bool isOpen() const { return m_open; }

  private:
    bool m_open = false;
};

} // namespace settle
