#pragma once

#include <QDialog>

namespace store {
class Database;
}

namespace shell {

// The print format of the settlement detail (`srf`.`b6`) and the day-counting method of the
// settlement (`srf`.`b1`); a click stores the choice at once, 确定(&X) only closes.
class PrintFormatWindow : public QDialog {
    Q_OBJECT
  public:
    explicit PrintFormatWindow(store::Database &db, QWidget *parent = nullptr);

  protected:
    void reject() override {}
};

} // namespace shell
