#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace store {
class ResultSet;
}

namespace common {

class GridModel;

// Pieces every maintenance window is made of, so they look and behave alike.

// The coloured panel with the window's heading.
QLabel *headerPanel(QWidget *parent, const QString &text);

// A read-only grid over a result set (objectName DBGrid1), titles centred and blue.
QTableView *makeGrid(QWidget *parent, GridModel *model, store::ResultSet *rows);

// A line edit with its label; the label is found through the edit's "labelName" property.
QLineEdit *labelledEdit(QWidget *parent, const QString &name, const QString &labelName,
                        const QString &caption);
QLabel *labelOf(QLineEdit *edit);

struct MaintenanceButtons {
    QPushButton *edit;
    QPushButton *add;
    QPushButton *remove;
    QPushButton *exit;
    QHBoxLayout *row;
};

// 编辑, 添加, 删除 and the exit button in one row; more buttons can be added to the row.
MaintenanceButtons makeButtons(QWidget *parent, const QString &exitCaption);

} // namespace common
