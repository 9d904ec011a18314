#include "mainwindow.h"

#include <QCloseEvent>

namespace shell {

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("sbmain"));
    setWindowTitle(QStringLiteral("岚岳软件开发中心—主菜单"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0)); // money green
    setPalette(palette);
    setAutoFillBackground(true);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    emit closed();
}

} // namespace shell
