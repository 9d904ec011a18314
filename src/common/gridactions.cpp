/*
 * Gives a grid a context menu and key actions for copying the selected cells and for exporting the
 * grid as an Excel or CSV file under its window's title. Each action is owned by the view and
 * added to it. The menu is built from the view's actions, so it lists them in the order they are
 * added here.
 */
#include "common/gridactions.h"

#include "common/gridsheet.h"
#include "common/sheetsaving.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTableView>

namespace common {
namespace {

QAction *gridAction(QTableView *view, const QString &text, const QString &name) {
    auto *action = new QAction(text, view);
    action->setObjectName(name);
    // The keys act on the grid that has the focus, not on the whole window.
    action->setShortcutContext(Qt::WidgetShortcut);
    view->addAction(action);
    return action;
}

void exportGrid(QTableView *view, exporting::FileKind kind) {
    QWidget *window = view->window();
    // The window's title is passed to gridSheet, and the window is the parent given to
    // saveSheetAs.
    saveSheetAs(window, gridSheet(view, window->windowTitle()), kind);
}

} // namespace

void addGridActions(QTableView *view) {
    QAction *copy = gridAction(view, QStringLiteral("复制"), QStringLiteral("gridCopy"));
    // Only copy has a shortcut, the platform's copy keys; the two exports are reached from the
    // menu alone.
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, view,
                     [view] { QApplication::clipboard()->setText(selectedCellsText(view)); });
    QObject::connect(
        gridAction(view, QStringLiteral("导出为 Excel 文件..."), QStringLiteral("gridExportExcel")),
        &QAction::triggered, view, [view] { exportGrid(view, exporting::FileKind::Excel); });
    QObject::connect(
        gridAction(view, QStringLiteral("导出为 CSV 文件..."), QStringLiteral("gridExportCsv")),
        &QAction::triggered, view, [view] { exportGrid(view, exporting::FileKind::Csv); });
    // With this policy, a right-click shows exactly the actions added to the view above.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace common
