#pragma once

#include "settle/core/openstatement.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace store {
class ResultSet;
}

namespace settle {

// The customer statement (czbcx): the rows of the opened statement beside the contract's sums,
// computed again whenever the window becomes active, by 全部统计(&A), or for one material
// chosen in 分类统计名称. It keeps the contract's extra charge and remark, the printed row
// height and whether the charges summary prints, and prints the statement in the format of the
// settings.
class StatementWindow : public QDialog {
    Q_OBJECT
  public:
    StatementWindow(store::Database &db, OpenedStatement statement, QWidget *parent = nullptr);

    void done(int result) override;

  protected:
    bool event(QEvent *event) override;

  private:
    void recompute(const QString &material = {});
    void print();
    // Stores the boxes typed in since they were last stored; false when the amount was refused.
    bool storeTypedBoxes();
    void storeChargeName();
    // False when the amount was refused; the box then shows the stored amount again.
    bool storeChargeAmount();
    void storeRemark();

    store::Database &m_db;
    OpenedStatement m_statement;
    store::ResultSet *m_rows;
    QTableView *m_grid;
    QComboBox *m_material;
    QLineEdit *m_chargeName;
    QLineEdit *m_chargeAmount;
    QLineEdit *m_remark;
    QSpinBox *m_rowHeight;
    QCheckBox *m_chargesSummary;
    bool m_failed = false;      // the last computation failed
    bool m_shownBefore = false; // the window has been shown
    bool m_justOpened = false;  // shown for the first time and not yet activated
};

} // namespace settle
