// One desk of tst_twodesks, a process of its own on the store of a server: it repeats one kind
// of work through the services the windows write through, and prints one line per attempt,
// "done" or "refused<TAB>the message the user would read".
//
//   desk_process ADDRESS DATADIR rename|enter|edit|settle|close COUNT

#include "common/core/session.h"
#include "entry/core/movementrules.h"
#include "master/core/contract.h"
#include "master/core/contracts.h"
#include "settle/core/openstatement.h"
#include "store/database.h"
#include "store/rowasread.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

namespace {

QTextStream out(stdout);

void report(const QString &refusal) {
    out << (refusal.isEmpty() ? QStringLiteral("done") : QStringLiteral("refused\t") + refusal)
        << Qt::endl;
}

qint64 keyOf(store::Database &db, const QString &number) {
    return db.scalar(QStringLiteral("SELECT %1 FROM sp2 WHERE numa = ?").arg(db.rowKey()), {number})
        .toLongLong();
}

// The contract as a window shows it when the user picks it.
master::Contract contractNamed(store::Database &db, const QString &number) {
    const store::Row row =
        db.rows(QStringLiteral("SELECT khm, numa, jz, begina, enda FROM sp2 WHERE numa = ?"),
                {number})
            .value(0);
    return {row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
            store::toDate(row.value(3)), store::toDate(row.value(4))};
}

// Renames C1's customer back and forth: a cascade over every table.
QString renameCustomer(store::Database &db, int i) {
    const store::RowAsRead row = store::readRow(db, QStringLiteral("sp2"), keyOf(db, "C1"));
    const master::Contract before = contractNamed(db, QStringLiteral("C1"));
    master::Contract renamed = before;
    renamed.customer = i % 2 == 0 ? QStringLiteral("华建集团") : QStringLiteral("华建");
    return master::Contracts(db).update(row, before, renamed).message;
}

// Enters an issue of one 钢管 for C1, the contract as it was chosen a moment before.
QString enterMovement(store::Database &db, int i) {
    const master::Contract chosen = contractNamed(db, QStringLiteral("C1"));
    QThread::msleep(i % 3);
    return entry::MovementBook(db, chosen)
        .add(QStringLiteral("钢管"), {QDate(2024, 3, 1).addDays(i % 28), 1, 0, 0})
        .message;
}

// Changes C1's end date, from the row read a moment before.
QString editEnd(store::Database &db, int i) {
    const store::RowAsRead row = store::readRow(db, QStringLiteral("sp2"), keyOf(db, "C1"));
    const master::Contract before = contractNamed(db, QStringLiteral("C1"));
    QThread::msleep(i % 3);
    master::Contract edited = before;
    edited.end = QDate(2024, 12, 1).addDays(i % 30);
    return master::Contracts(db).update(row, before, edited).message;
}

// Opens C2's statement, as its chooser does.
QString openStatementOfC2(store::Database &db, int) {
    const auto opened = settle::openStatement(db, {QStringLiteral("C2"), {}, QDate(2024, 6, 30)});
    const QString *refusal = std::get_if<QString>(&opened);
    return refusal ? *refusal : QString();
}

// Settles C2 and deletes it with its movements and payments, as its window does, once the other
// desk has begun.
QString closeC2(store::Database &db, int) {
    QThread::msleep(150);
    const qint64 key = keyOf(db, QStringLiteral("C2"));
    if (key == 0)
        return {};
    const master::Contract before = contractNamed(db, QStringLiteral("C2"));
    master::Contract settled = before;
    settled.settled = master::kSettled;
    master::Contracts contracts(db);
    if (const QString refusal =
            contracts.update(store::readRow(db, QStringLiteral("sp2"), key), before, settled)
                .message;
        !refusal.isEmpty())
        return refusal;
    return contracts.remove(store::readRow(db, QStringLiteral("sp2"), key), before.number, true)
        .message;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList words = application.arguments();
    if (words.size() != 5)
        return 2;
    QString problem;
    const auto address = store::Address::parse(words[1], &problem);
    if (!address)
        return 2;
    common::Session::logIn(QStringLiteral("张三"), QStringLiteral("录入"));
    store::Database db(words[2], store::Database::Mode::Open, *address);
    const QString role = words[3];
    QString (*work)(store::Database &, int) = closeC2;
    if (role == "rename")
        work = renameCustomer;
    else if (role == "enter")
        work = enterMovement;
    else if (role == "edit")
        work = editEnd;
    else if (role == "settle")
        work = openStatementOfC2;
    for (int i = 0; i < words[4].toInt(); ++i) {
        try {
            report(work(db, i));
        } catch (const store::Error &error) {
            out << "failed\t" << error.message() << Qt::endl;
        }
    }
    return 0;
}
