// Two desks at once on one server store, each a process of its own (desk_process), doing through
// the services what their windows do: nothing either writes is lost or left half done, and every
// refusal is one of the sentences the windows show.

#include "fixtures/throwawaypostgres.h"
#include "master/core/contract.h"
#include "settle/core/openstatement.h"
#include "store/database.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kContractChanged =
    QStringLiteral("合同 C1 刚被另一台电脑改过或删除了，没有保存：请重新选择合同。");
const QString kRowChanged = QStringLiteral(
    "这条数据刚被另一台电脑改过，没有保存：现在显示的是改过的数据，请看过以后再保存。");

// Each desk's lines: "done", or "refused" and the message.
struct Desk {
    QStringList lines;
    int done() const { return int(lines.count(QStringLiteral("done"))); }
    QStringList refusals() const {
        QStringList messages;
        for (const QString &line : lines)
            if (line != QLatin1String("done"))
                messages << line;
        return messages;
    }
};

} // namespace

class TwoDesksTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (qEnvironmentVariable("DESK_PROCESS").isEmpty())
            QSKIP("DESK_PROCESS names no desk program (run through ctest)");
        if (const QString why = m_server.start(); !why.isEmpty())
            QSKIP(qPrintable(why));
    }

    void init() {
        QString problem;
        m_address = *store::Address::parse(
            m_server.createDatabase(QStringLiteral("yard%1").arg(++m_stores)), &problem);
        store::Database db(m_dir.path(), store::Database::Mode::Open, m_address);
        db.exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES ('钢管', 0.5, 1000, 2)");
        db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2) VALUES "
                "('华建', 'C1', '否', '2024-01-01', '2024-12-31', '其它', 0), "
                "('远大', 'C2', '否', '2024-01-01', '2024-12-31', '其它', 0)");
        db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, "
                "a10) VALUES ('远大', 'C2', '2024-02-01', '钢管', 50, 50, 0, 0.5, 0, 0, 0, 0, 0, "
                "0), ('远大', 'C2', '2024-04-01', '钢管', -20, -20, 0, 0.5, 0, 0, 0, 0, 0, 0)");
        db.exec("INSERT INTO sp3 (khm, numa, datea, lx, a1) VALUES "
                "('远大', 'C2', '2024-02-01', '现金', 300)");
    }

    // One desk renames the customer over and over while the other enters movements for the
    // contract: every movement saved is under the contract's name of the moment, none is lost, and
    // a movement that came between a rename and the other desk's choice is refused, never written
    // under a name the contract no longer has.
    void renameWhileEntering() {
        const auto [renames, entries] = both({"rename", "40"}, {"enter", "60"});
        QCOMPARE(renames.done(), 40);
        QVERIFY(entries.done() > 0);
        for (const QString &refusal : entries.refusals())
            QCOMPARE(refusal, "refused\t" + kContractChanged);
        QCOMPARE(entries.done() + entries.refusals().size(), 60);
        store::Database db(m_dir.path(), store::Database::Mode::Open, m_address);
        QCOMPARE(db.scalar("SELECT count(*) FROM czb WHERE numa = 'C1'").toInt(), entries.done());
        QCOMPARE(db.scalar("SELECT count(*) FROM czb WHERE numa = 'C1' AND khm <> "
                           "(SELECT khm FROM sp2 WHERE numa = 'C1')")
                     .toInt(),
                 0);
        QCOMPARE(db.scalar("SELECT khm FROM sp2 WHERE numa = 'C1'").toString(),
                 QStringLiteral("华建")); // renamed an even number of times
    }

    // Both desks edit the same contract: an edit made on a row the other desk has changed since
    // is refused with the reason, never silently overwriting the other's.
    void bothEditTheSameContract() {
        const auto [first, second] = both({"edit", "40"}, {"edit", "40"});
        for (const Desk &desk : {first, second}) {
            for (const QString &refusal : desk.refusals())
                QCOMPARE(refusal, "refused\t" + kRowChanged);
            QCOMPARE(desk.done() + desk.refusals().size(), 40);
        }
        QVERIFY(first.done() + second.done() > 0);
    }

    // One desk settles and deletes a contract while the other opens its statement again and
    // again: the statement is opened whole or refused as the chooser refuses a contract that is
    // no longer open, and the contract goes with all its movements and payments.
    void deleteWhileSettling() {
        const auto [statements, closing] = both({"settle", "60"}, {"close", "1"});
        QCOMPARE(closing.lines, QStringList{"done"});
        for (const QString &refusal : statements.refusals())
            QCOMPARE(refusal, "refused\t" + settle::kNoContract);
        QCOMPARE(statements.done() + statements.refusals().size(), 60);
        store::Database db(m_dir.path(), store::Database::Mode::Open, m_address);
        for (const char *table : {"sp2", "czb", "sp3"})
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE numa = 'C2'")
                                   .arg(QLatin1String(table)))
                         .toInt(),
                     0);
    }

  private:
    // Runs two desks at once and gives each one's lines.
    std::pair<Desk, Desk> both(const QStringList &first, const QStringList &second) {
        QProcess a, b;
        const QStringList common{m_address.text(), m_dir.path()};
        a.start(qEnvironmentVariable("DESK_PROCESS"), common + first);
        b.start(qEnvironmentVariable("DESK_PROCESS"), common + second);
        const auto linesOf = [](QProcess &desk) {
            if (!desk.waitForFinished(120000) || desk.exitCode() != 0)
                return QStringList{"desk did not finish: " + desk.readAllStandardError()};
            return QString::fromUtf8(desk.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        };
        return {Desk{linesOf(a)}, Desk{linesOf(b)}};
    }

    ThrowawayPostgres m_server;
    QTemporaryDir m_dir;
    store::Address m_address;
    int m_stores = 0;
};

QTEST_GUILESS_MAIN(TwoDesksTest)
#include "tst_twodesks.moc"
