#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace store {
class Database;
}

namespace backup {

// Backs the data folder up into a password-protected archive, restores it from one, and
// packs the store after a backup; optionally with the pictures of the folder `phot`. The work
// is done by the backup rules; the window asks the questions and shows the outcome. Closing it
// reads the user's right again, since a restore may have replaced the accounts.
class BackupWindow : public QDialog {
    Q_OBJECT
  public:
    explicit BackupWindow(store::Database &db, QWidget *parent = nullptr);
    void done(int result) override;

  protected:
    bool event(QEvent *event) override;
    void reject() override {} // no way out but 退出(&X)

  private:
    void run();
    void backUp();
    void restore();
    void offerPictures();
    bool withPictures() const;

    store::Database &m_db;
    QButtonGroup *m_operation;
    QGroupBox *m_pictureBox;
    QButtonGroup *m_pictures;
    QPushButton *m_run;
};

} // namespace backup
