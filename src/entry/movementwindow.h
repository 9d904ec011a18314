#pragma once

#include "entry/core/movementrules.h"

#include "common/formparts.h"
#include "common/maintenancewindow.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableView;

namespace entry {

class MovementGridModel;

// `czblr`: the movements of one contract, one material at a time, or all of them read-only.
// Saving a new line opens the next line of the same material with the focus in its quantity,
// so a day's returns are typed one after another without the mouse.
class MovementWindow : public common::MaintenanceWindow {
    Q_OBJECT
  public:
    MovementWindow(store::Database &db, const master::Contract &contract,
                   QWidget *parent = nullptr);

  protected:
    // Escape and the close box first drop the line being entered, then leave.
    void reject() override;

  private:
    void showCurrent() override;
    void beginAdd() override;
    void beginEdit() override;
    void save(bool adding) override;
    void remove() override;

    void beginLine(QWidget *focus);
    bool numbersRead();
    void showRefusal(const MovementSave &refusal);
    void showView(bool all);
    void layOut(QWidget *heading, QWidget *form);
    QWidget *makeForm(QWidget *views, QWidget *proposals, const QString &deposits);

    store::Database &m_db;
    MovementBook m_book;
    QString m_material;
    MovementGridModel *m_model;
    QTableView *m_grid;
    QComboBox *m_materials;
    QDateEdit *m_date;
    QLineEdit *m_quantity;
    QLineEdit *m_items;
    QLineEdit *m_stopDays;
    QButtonGroup *m_view;
    QButtonGroup *m_proposal;
    common::MaintenanceButtons m_buttons;
    QDate m_dateBefore; // the date of the line when its entry began
};

} // namespace entry
