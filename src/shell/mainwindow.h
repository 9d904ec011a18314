#pragma once

#include "shell/windowregistry.h"

#include <QMainWindow>

namespace common {
class StatusPanels;
}

namespace shell {

// The hub after login: the main menu, from which every window opens, and the status bar
// with the user, the vendor notice and the clock. Closing it ends the program.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The program's own windows.
    explicit MainWindow(store::Database &db, QWidget *parent = nullptr);
    // Other windows behind the menu items (tests).
    MainWindow(store::Database &db, WindowRegistry windows, QWidget *parent = nullptr);

    // Maximised, and when restored a window of a sensible size in the middle of the screen,
    // its title bar in reach.
    void showFillingScreen();

    // A menu item's gate, then what it opens; afterwards the hub is activated again.
    void open(const QString &item);

  signals:
    void closed();

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildMenu();
    void openStandIn(const QString &item);
    void activate();

    store::Database &m_db;
    WindowRegistry m_windows;
    common::StatusPanels *m_status;
};

} // namespace shell
