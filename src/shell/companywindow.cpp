/*
 * Edits the company name and the report titles held in the dwm row. Each kBoxes entry becomes a
 * line edit tagged with its column name as a Qt property. Loading and saving match boxes to
 * columns through that property, not through a separate map. The constructor loads the current
 * values. 确定(&Y) gathers every box into a map keyed by column and saves it.
 */
#include "shell/companywindow.h"

#include "common/core/settings.h"
#include "common/formparts.h"
#include "common/guarded.h"
#include "store/database.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {
namespace {

// Object name of the box, the dwm column it edits, and its label in UTF-8.
struct TitleBox {
    const char *name;
    const char *column;
    const char *label;
};

// In tab order.
const TitleBox kBoxes[] = {
    {"DBEdit1", "a1", "单位名称:"},
    {"DBEdit11", "a6", "租赁材料结算表打印标题:"},
    {"DBEdit2", "a2", "结算表第一脚注打印标题:"},
    {"DBEdit3", "a3", "结算表第二脚注打印标题:"},
    {"DBEdit4", "a4", "维修费结算单打印标题:"},
    {"DBEdit5", "a5", "赔偿结算单打印标题:"},
    {"DBEdit6", "a8", "材料分布汇总表打印标题:"},
    {"DBEdit7", "a9", "租赁费汇总表打印标题名:"},
    {"DBEdit8", "sp2", "客户单位和合同号打印标题:"},
    {"DBEdit9", "sp3", "押金明细表打印标题名:"},
    {"DBEdit10", "sp4", "已交租金明细表打印标题名："},
};

// Also serves as the window's object name and as the table for column widths.
const QString kTable = QStringLiteral("dwm");

} // namespace

CompanyWindow::CompanyWindow(store::Database &db, QWidget *parent)
    : QDialog(parent, common::kNoBorderIcons), m_db(db) {
    setObjectName(kTable);
    setWindowTitle(QStringLiteral("单位名称设置"));

    auto *ok = common::button(QStringLiteral("确定(&Y)"), QStringLiteral("BitBtn1"), this);
    auto *grid = new QGridLayout(this);
    // Starting from ok chains the boxes into tab order in kBoxes order, right after the button.
    QWidget *previous = ok;
    for (const TitleBox &spec : kBoxes) {
        const QString column = QLatin1String(spec.column);
        // Every title may be Chinese, so every box opens the input method.
        QLineEdit *box = common::formBox(
            this, db,
            {QLatin1String(spec.name), QLatin1String(spec.name) + QStringLiteral("Label"),
             QString::fromUtf8(spec.label), store::schema::textWidth(kTable, column),
             common::Entry::Chinese});
        box->setMinimumWidth(320);
        // This property is the only link between a box and its column for loading and saving.
        box->setProperty("column", column);
        // rowCount grows by one with each added row, so every box takes the next row and ok lands
        // under the last one.
        const int row = grid->rowCount();
        grid->addWidget(common::labelOf(box), row, 0, Qt::AlignRight);
        grid->addWidget(box, row, 1);
        setTabOrder(previous, box);
        previous = box;
        m_boxes << box;
    }
    grid->addWidget(ok, grid->rowCount(), 1, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &CompanyWindow::save);

    // A column missing from the map gives an empty box. On a read error, guarded shows it and all
    // boxes stay empty.
    common::guarded(QStringLiteral("读取单位名称"), [this] {
        const QVariantMap titles = common::companyTitles(m_db);
        for (QLineEdit *box : m_boxes)
            box->setText(titles.value(box->property("column").toString()).toString());
    });
}

void CompanyWindow::save() {
    QVariantMap titles;
    for (const QLineEdit *box : m_boxes)
        titles.insert(box->property("column").toString(), box->text());
    // The window closes only when the save succeeded. Otherwise the typed text stays for another
    // try.
    if (common::guarded(QStringLiteral("保存单位名称"),
                        [&] { common::saveCompanyTitles(m_db, titles); }))
        accept();
}

} // namespace shell
