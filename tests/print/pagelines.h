#pragma once

#include "print/core/prepared.h"

#include <QMap>
#include <QStringList>

// The texts of a prepared page as a reader sees them: one list per line of boxes sharing a top
// edge, top to bottom, each left to right.
inline QList<QStringList> pageLines(const print::PreparedPage &page) {
    QMap<qreal, QMap<qreal, QString>> byTop;
    for (const print::PreparedText &box : page.texts)
        byTop[box.rect.top()].insert(box.rect.left(), box.text);
    QList<QStringList> lines;
    for (const auto &line : byTop)
        lines << line.values();
    return lines;
}

// Every text of every page, to search for words wherever they print.
inline QStringList allTexts(const print::PreparedReport &report) {
    QStringList texts;
    for (const print::PreparedPage &page : report.pages)
        for (const print::PreparedText &box : page.texts)
            texts << box.text;
    return texts;
}
