#include "windowbench.h"

#include "app/commands.h"
#include "common/core/clock.h"
#include "settle/statementchooser.h"
#include "timing.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

namespace {

QDialog *shownStatementWindow() {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("czbcx") && window->isVisible())
            return qobject_cast<QDialog *>(window);
    return nullptr;
}

} // namespace

double benchmarkStatementWindow(store::Database &db, const QString &contract, QTextStream &out) {
    settle::StatementChooser chooser(db);
    chooser.show();
    auto *search = chooser.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *ok = chooser.findChild<QPushButton *>(QStringLiteral("btn1_add"));

    // The window is filled once it has been shown, activated, computed and painted, and the
    // program waits for the user again: the event loop is about to block. That is where the
    // clock stops and the window is left as a user leaves it.
    QElapsedTimer clock;
    qint64 filledAt = 0;
    const auto connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                             &QAbstractEventDispatcher::aboutToBlock, [&] {
                                                 if (filledAt != 0)
                                                     return;
                                                 if (QDialog *statement = shownStatementWindow()) {
                                                     filledAt = clock.nsecsElapsed();
                                                     statement->reject();
                                                 }
                                             });
    const auto opened = [&] {
        search->setText(contract); // the contract is found before the click
        filledAt = 0;
        clock.start();
        ok->click();
        return filledAt / 1e6;
    };

    QString csv;
    QString errors;
    const QStringList words{"statement", contract, "--to",
                            common::Clock::today().toString(Qt::ISODate)};
    const auto command = [&] {
        csv.clear();
        QTextStream csvOut(&csv);
        QTextStream errOut(&errors);
        app::runCommandOn(db, words, csvOut, errOut);
    };
    // The command is the floor here: the window is timed against what the command does.
    const PairedTimes times = pairedSelfTimedMs(command, opened);
    QObject::disconnect(connection);
    report(out, QStringLiteral("statement window from 确定, vs the command"), times);
    return times.ms / times.floorMs;
}
