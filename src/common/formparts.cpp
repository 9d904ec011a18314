#include "common/formparts.h"

#include "common/editmodes.h"
#include "common/gridmodel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace common {

QLabel *headerPanel(QWidget *parent, const QString &text) {
    auto *panel = new QLabel(text, parent);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setStyleSheet(
        QStringLiteral("QLabel { background: #C0DCC0; color: #000080; font-size: 18pt;"
                       " font-weight: bold; padding: 6px; border: 1px solid gray; }"));
    return panel;
}

QTableView *makeGrid(QWidget *parent, GridModel *model, store::ResultSet *rows) {
    auto *grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    setUpGrid(grid, model, rows);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { color: blue; }"));
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

QLineEdit *labelledEdit(QWidget *parent, const QString &name, const QString &labelName,
                        const QString &caption) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(labelName);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setProperty("labelName", labelName);
    label->setBuddy(edit);
    return edit;
}

QLabel *labelOf(QLineEdit *edit) {
    return edit->parentWidget()->findChild<QLabel *>(edit->property("labelName").toString());
}

MaintenanceButtons makeButtons(QWidget *parent, const QString &exitCaption) {
    const auto button = [parent](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    MaintenanceButtons buttons{button(QStringLiteral("btn1_edit"), EditModes::kEdit),
                               button(QStringLiteral("btn1_add"), EditModes::kAdd),
                               button(QStringLiteral("btn1_del"), EditModes::kDelete),
                               button(QStringLiteral("btn1_exit"), exitCaption), new QHBoxLayout};
    buttons.row->addStretch();
    for (QPushButton *b : {buttons.edit, buttons.add, buttons.remove, buttons.exit})
        buttons.row->addWidget(b);
    return buttons;
}

} // namespace common
