// The chooser every contract-bound screen opens from, through its real controls.

#include "common/core/session.h"
#include "common/messages.h"
#include "fixtures/checkedgrid.h"
#include "fixtures/controls.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "master/contractchooser.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Records the contracts confirmed, and what the list showed meanwhile.
class RecordingChooser : public master::ContractChooser {
  public:
    explicit RecordingChooser(store::Database &db)
        : ContractChooser(db, {"czblr1", "请选择需要录入数据的客户名称", "没有数据,请重新选择！"},
                          nullptr) {
        reload();
    }
    QStringList confirmed;
    bool refuse = false; // confirm opens nothing and keeps the list as it was
    int rows() const { return grid()->model()->rowCount(); }
    int currentRow() const { return grid()->currentIndex().row(); }

  protected:
    void confirm(const master::Contract &contract) override {
        confirmed << contract.number + u' ' + contract.begin.toString(Qt::ISODate);
        if (refuse)
            keepAsItWas();
    }
};

void fill(store::Database &db) {
    db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda) VALUES "
            "('华建', 'C1', '否', '2024-03-01', '2024-12-31'),"
            "('华建', 'C2', '是', '2024-01-01', '2024-06-30'),"
            "('远大', 'D1', '否', '2024-02-01', '2024-06-30'),"
            "('远大', 'D2', '否', '2024-04-01', '2024-09-30')");
}

} // namespace

class ContractChooserTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { common::Session::logIn("张三", "录入"); }

    // Only open contracts, the last one current, the search box ready to type in.
    void listsOpenContracts() {
        TempStore temp;
        fill(temp.db());
        RecordingChooser chooser(temp.db());
        chooser.show();
        QCOMPARE(chooser.rows(), 3);
        QCOMPARE(chooser.currentRow(), 2);
        QCOMPARE(chooser.focusWidget(), child<QLineEdit>(&chooser, "Edit1"));
        child<QPushButton>(&chooser, "btn1_add")->click();
        QCOMPARE(chooser.confirmed, QStringList{"D2 2024-04-01"});
    }

    // A search narrows the list to its first match; after the screen it opened closes, the
    // chooser lists every open contract again.
    void searchThenConfirm() {
        TempStore temp;
        fill(temp.db());
        RecordingChooser chooser(temp.db());
        typeInto(child<QLineEdit>(&chooser, "Edit1"), "远大");
        QCOMPARE(chooser.rows(), 2);
        QCOMPARE(chooser.currentRow(), 0);
        auto *grid = checkedGrid(&chooser, "DBGrid1");
        emit grid->doubleClicked(grid->model()->index(0, 0));
        QCOMPARE(chooser.confirmed, QStringList{"D1 2024-02-01"});
        QCOMPARE(chooser.rows(), 3);
        QCOMPARE(child<QLineEdit>(&chooser, "Edit1")->text(), QString());
    }

    // A chooser that refuses keeps the search and the contract the user chose.
    void refusalKeepsTheList() {
        TempStore temp;
        fill(temp.db());
        RecordingChooser chooser(temp.db());
        chooser.refuse = true;
        typeInto(child<QLineEdit>(&chooser, "Edit1"), "远大");
        checkedGrid(&chooser, "DBGrid1")
            ->setCurrentIndex(checkedGrid(&chooser, "DBGrid1")->model()->index(1, 0));
        child<QPushButton>(&chooser, "btn1_add")->click();
        QCOMPARE(chooser.confirmed, QStringList{"D2 2024-04-01"});
        QCOMPARE(child<QLineEdit>(&chooser, "Edit1")->text(), QStringLiteral("远大"));
        QCOMPARE(chooser.rows(), 2);
        QCOMPARE(chooser.currentRow(), 1);
    }

    void nothingToConfirm() {
        TempStore temp;
        fill(temp.db());
        common::ScriptedMessagesGuard messages;
        RecordingChooser chooser(temp.db());
        typeInto(child<QLineEdit>(&chooser, "Edit1"), "无此客户");
        child<QPushButton>(&chooser, "btn1_add")->click();
        QCOMPARE(messages->shown, QStringList{"没有数据,请重新选择！"});
        QVERIFY(chooser.confirmed.isEmpty());
        QCOMPARE(child<QLineEdit>(&chooser, "Edit1")->text(), QString());
    }
};

RENTAL_TEST_MAIN(ContractChooserTest)
#include "tst_contractchooser.moc"
