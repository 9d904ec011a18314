#include "shell/companywindow.h"

#include "common/enterkey.h"
#include "common/inputmethods.h"
#include "common/messages.h"
#include "common/textwidth.h"
#include "shell/widgets.h"
#include "store/database.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {
namespace {

struct TitleBox {
    const char *name;
    const char *column;
    const char *label;
    bool chinese; // an input method opens when the box gets the focus
};

// In tab order.
const TitleBox kBoxes[] = {
    {"DBEdit1", "a1", "单位名称:", true},
    {"DBEdit11", "a6", "租赁材料结算表打印标题:", true},
    {"DBEdit2", "a2", "结算表第一脚注打印标题:", true},
    {"DBEdit3", "a3", "结算表第二脚注打印标题:", true},
    {"DBEdit4", "a4", "维修费结算单打印标题:", true},
    {"DBEdit5", "a5", "赔偿结算单打印标题:", false},
    {"DBEdit6", "a8", "材料分布汇总表打印标题:", false},
    {"DBEdit7", "a9", "租赁费汇总表打印标题名:", false},
    {"DBEdit8", "sp2", "客户单位和合同号打印标题:", false},
    {"DBEdit9", "sp3", "押金明细表打印标题名:", false},
    {"DBEdit10", "sp4", "已交租金明细表打印标题名：", false},
};

const QString kTable = QStringLiteral("dwm");

QStringList columns() {
    QStringList names;
    for (const TitleBox &box : kBoxes)
        names << QLatin1String(box.column);
    return names;
}

} // namespace

CompanyWindow::CompanyWindow(store::Database &db, QWidget *parent)
    : QDialog(parent, kNoBorderIcons), m_db(db) {
    setObjectName(kTable);
    setWindowTitle(QStringLiteral("单位名称设置"));

    auto *ok = button(QStringLiteral("确定(&Y)"), QStringLiteral("BitBtn1"), this);
    auto *grid = new QGridLayout(this);
    QWidget *previous = ok;
    for (const TitleBox &spec : kBoxes) {
        const int row = grid->rowCount();
        auto *box = lineEdit(QLatin1String(spec.name), this);
        box->setMinimumWidth(320);
        common::limitBytes(box, store::schema::textWidth(kTable, QLatin1String(spec.column)));
        common::enterMovesFocus(box);
        if (spec.chinese)
            common::useChineseInput(box);
        grid->addWidget(new QLabel(QString::fromUtf8(spec.label), this), row, 0, Qt::AlignRight);
        grid->addWidget(box, row, 1);
        setTabOrder(previous, box);
        previous = box;
        m_boxes << box;
    }
    grid->addWidget(ok, grid->rowCount(), 1, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &CompanyWindow::save);

    try {
        const QList<store::Row> rows =
            m_db.rows(QStringLiteral("SELECT %1 FROM dwm LIMIT 1").arg(columns().join(',')));
        for (int i = 0; !rows.isEmpty() && i < m_boxes.size(); ++i)
            m_boxes[i]->setText(rows[0][i].toString());
    } catch (const store::Error &error) {
        common::Messages::current().error(error.message());
    }
}

void CompanyWindow::save() {
    QStringList sets;
    QVariantList values;
    for (const QString &column : columns())
        sets << column + QStringLiteral("=?");
    for (const QLineEdit *box : m_boxes)
        values << box->text();
    try {
        m_db.exec(QStringLiteral("UPDATE dwm SET %1").arg(sets.join(',')), values);
    } catch (const store::Error &error) {
        common::Messages::current().error(error.message());
        return;
    }
    accept();
}

} // namespace shell
