#pragma once

#include "master/contractchooser.h"
#include "settle/core/period.h"

class QButtonGroup;
class QDateEdit;

namespace settle {

// The chooser of the customer statement (czbcx1): an open contract, the period, and the
// catalogue's unit prices, corrected here before the statement charges them. 确定(&Y) opens the
// statement (settle::openStatement) and shows it in the statement window.
class StatementChooser : public master::ContractChooser {
    Q_OBJECT
  public:
    explicit StatementChooser(store::Database &db, QWidget *parent = nullptr);

  protected:
    void confirm(const master::Contract &contract) override;
    void contractChanged(const master::Contract &contract) override;
    // Whenever the chooser opens or comes back, the statement runs to today, whatever the option.
    void reloaded() override;
    // The prices of the catalogue, then the dates: a click on 确定 leaves the price grid first.
    bool readyToConfirm() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    Period period() const;
    void proposeDates();
    // Tells the user when a material has no price and puts the focus back in the price grid;
    // true when it did.
    bool pricesRefused();

    QButtonGroup *m_periods;
    QDateEdit *m_start;
    QDateEdit *m_cutOff;
    store::ResultSet *m_materials;
    QTableView *m_prices;
};

} // namespace settle
