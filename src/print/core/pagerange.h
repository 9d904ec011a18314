#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace print {

// Page numbers (from 1, ascending, each once, at most five digits) of a list such as "1,3,5-12";
// nullopt when the text is no such list.
std::optional<QList<int>> parsePageRange(const QString &text);

// Which pages the print dialog's choices select.
struct PageChoice {
    enum class Range { All, Current, Listed };
    enum class Parity { All, Odd, Even };
    Range range = Range::All;
    int currentPage = 1; // from 1
    QList<int> listed;   // from 1, as parsePageRange gives them
    Parity parity = Parity::All;
};

// The indices (from 0) of the pages to print out of `pageCount`; listed pages beyond the end
// are left out.
QList<int> choosePages(int pageCount, const PageChoice &choice);

} // namespace print
