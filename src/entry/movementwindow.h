#pragma once

#include "entry/core/movementrules.h"

#include "common/formparts.h"
#include "common/maintenancewindow.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;

namespace entry {

class MovementGridModel;

// `czblr`: the movements of one contract, one material at a time, or all of them read-only.
// Beside the grid stands what the customer holds now of the material shown.
class MovementWindow : public common::MaintenanceWindow {
    Q_OBJECT
  public:
    MovementWindow(store::Database &db, const master::Contract &contract,
                   QWidget *parent = nullptr);

  private:
    void showCurrent() override;
    void beginAdd() override;
    void beginEdit() override;
    void save(bool adding) override;
    void remove() override;

    void showHeldNow();
    bool numbersRead();
    void showRefusal(const MovementSave &refusal);
    void showView(bool all);
    void layOut(QWidget *heading, QWidget *form);
    QWidget *makeForm(QWidget *views, QWidget *proposals, const QString &deposits);

    store::Database &m_db;
    MovementBook m_book;
    QStringList m_catalogue;
    QString m_material;
    MovementGridModel *m_model;
    QTableView *m_grid;
    QComboBox *m_materials;
    QDateEdit *m_date;
    QLineEdit *m_quantity;
    QLineEdit *m_items;
    QLineEdit *m_stopDays;
    QLabel *m_heldNow;
    QButtonGroup *m_view;
    QButtonGroup *m_proposal;
    common::MaintenanceButtons m_buttons;
    QDate m_dateBefore; // the date of the line when its entry began
};

} // namespace entry
