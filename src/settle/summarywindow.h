#pragma once

#include "settle/core/summary.h"
#include "settle/core/summaryprintgate.h"
#include "settle/core/summarywindowkind.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace store {
class Database;
class ResultSet;
} // namespace store

namespace settle {

class SummaryContracts;

// 数据汇总: the distribution or the fee summary over the listed open contracts to a cut-off date,
// its lines in a grid and printed.
class SummaryWindow : public QDialog {
    Q_OBJECT
  public:
    SummaryWindow(store::Database &db, const SummaryWindowKind &kind, QWidget *parent = nullptr);

  protected:
    bool event(QEvent *event) override;

  private:
    // What the window does when it opens and whenever it becomes active again (after the
    // preview, a message): the printed row height read, today's date, all open contracts
    // listed, whatever the search box holds.
    void activate();
    QWidget *makeMaterialChoice();
    void search(const QString &text);
    void inputChanged();
    MaterialChoice materialChoice() const;
    void run();
    void print();
    void showCurrentLine();
    bool eventFilter(QObject *watched, QEvent *event) override;

    store::Database &m_db;
    const SummaryWindowKind &m_kind;
    QStringList m_catalogue;
    SummaryPrintGate m_gate;
    // The run's own progress window gives the activation back to this one, which is no return
    // of the user: the date and list the run was made for stay.
    bool m_progressShown = false;
    SummaryContracts *m_contracts;
    store::ResultSet *m_rows;
    QTableView *m_grid;
    QLineEdit *m_search;
    QDateEdit *m_date;
    QLabel *m_customer;
    QSpinBox *m_rowHeight;
    QButtonGroup *m_materialMode = nullptr;
    QComboBox *m_material = nullptr;
    QPushButton *m_print;
};

} // namespace settle
