#pragma once

#include "master/core/contract.h"

#include <QDialog>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QTableView;

namespace store {
class Database;
class ResultSet;
} // namespace store

namespace master {

// The chooser every contract-bound screen opens from: the open contracts (customer and number),
// a search, 确定(&Y) (or a double click) and 退出(&X). It comes back with all open contracts, the
// last one current, whenever the screen it opened closes. A chooser supplies what confirming a
// contract does, and may add controls of its own to extraControls().
class ContractChooser : public QDialog {
    Q_OBJECT
  public:
    struct Texts {
        QString name;       // objectName of the window
        QString caption;    // caption, and header unless one is given
        QString noContract; // the message when 确定 finds no contract listed
        QString header{};   // header, where it differs from the caption
    };

  protected:
    ContractChooser(store::Database &db, const Texts &texts, QWidget *parent);

    // What 确定(&Y) does with the current contract; the list is reloaded afterwards, unless the
    // chooser refused and called keepAsItWas().
    virtual void confirm(const Contract &contract) = 0;
    // The current contract changed (also by a reload); nothing by default.
    virtual void contractChanged(const Contract &contract);
    // The list was reloaded, when the chooser opens and whenever it comes back; nothing by
    // default.
    virtual void reloaded();
    // The chooser's own checks that come before the contract is looked for, however 确定 is
    // pressed (click, accelerator, Enter or a double click); false when one refused, which
    // keeps everything as the user left it. None by default.
    virtual bool readyToConfirm();

    // Lists all open contracts again, the last one current, and puts the focus in the search;
    // a chooser calls it once its own controls are built.
    void reload();
    // After a refusal the list, the search and the chooser's own controls stay as the user left
    // them, to be corrected; confirm() calls this when it opens nothing.
    void keepAsItWas() { m_keep = true; }
    Contract current() const;
    bool hasContracts() const;
    // Room to the right of the list for a chooser's own controls.
    QGridLayout *extraControls() const { return m_extra; }
    QTableView *grid() const { return m_grid; }

    store::Database &m_db;

  private:
    void search(const QString &text);
    void ok();

    Texts m_texts;
    store::ResultSet *m_rows;
    QTableView *m_grid;
    QLineEdit *m_search;
    QGridLayout *m_extra;
    bool m_keep = false;
};

} // namespace master
