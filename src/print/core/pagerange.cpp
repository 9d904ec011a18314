/*
 * Turns a typed page list into sorted page numbers, and picks the zero-based indices of the pages
 * to print from a range choice and an odd/even filter; parsePageRange's result is what choosePages
 * reads as the listed pages.
 */
#include "print/core/pagerange.h"

#include <QRegularExpression>
#include <set>

namespace print {

std::optional<QList<int>> parsePageRange(const QString &text) {
    // Each comma piece is one number or a from-to pair of up to five digits, with spaces allowed
    // around them; an empty text gives one empty piece and so fails.
    static const QRegularExpression part(
        QStringLiteral(R"(^\s*(\d{1,5})\s*(?:-\s*(\d{1,5})\s*)?$)"));
    // The set sorts and drops repeats: "5,1-3,2" gives 1, 2, 3, 5.
    std::set<int> pages;
    for (const QString &piece : text.split(u',')) {
        const auto match = part.match(piece);
        if (!match.hasMatch())
            return std::nullopt;
        const int first = match.captured(1).toInt();
        const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
        // Page 0 and a reversed pair such as "3-1" reject the whole text.
        if (first < 1 || last < first)
            return std::nullopt;
        for (int page = first; page <= last; ++page)
            pages.insert(page);
    }
    return QList<int>(pages.begin(), pages.end());
}

QList<int> choosePages(int pageCount, const PageChoice &choice) {
    QList<int> numbers;
    switch (choice.range) {
    case PageChoice::Range::All:
        for (int page = 1; page <= pageCount; ++page)
            numbers << page;
        break;
    case PageChoice::Range::Current:
        numbers << choice.currentPage;
        break;
    case PageChoice::Range::Listed:
        numbers = choice.listed;
        break;
    }
    QList<int> indices;
    for (int page : numbers) {
        // Parity is judged on the page number from 1: page 3 counts as odd and becomes index 2.
        const bool wanted = choice.parity == PageChoice::Parity::All ||
                            (page % 2 == 1) == (choice.parity == PageChoice::Parity::Odd);
        if (page >= 1 && page <= pageCount && wanted)
            indices << page - 1;
    }
    return indices;
}

} // namespace print
