#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace store {
class Database;
}

namespace shell {

// The list offered: the installed input methods in the system's order, then the choice of
// none; the entry selected is the first one equal (trimmed) to the stored name, or else
// the choice of none.
struct InputMethodList {
    QStringList names;
    int selected;
};
InputMethodList inputMethodList(const QStringList &installed, const QString &stored);

// Chooses the input method switched on in Chinese entry boxes (`srf`.`srf`).
class InputMethodWindow : public QDialog {
    Q_OBJECT
  public:
    explicit InputMethodWindow(store::Database &db, QWidget *parent = nullptr);

  private:
    void save();

    store::Database &m_db;
    QComboBox *m_names;
};

} // namespace shell
