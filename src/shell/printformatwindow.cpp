/*
 * A dialog of two radio groups, each described by a Choice in kChoices and tied to one `srf`
 * option. radioGroup checks the button at the stored position when the window is built. It stores
 * a button's position as soon as that button is clicked, so the dialog has nothing left to save.
 */
#include "shell/printformatwindow.h"

#include "common/core/settings.h"
#include "common/formparts.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "store/database.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace shell {
namespace {

// Describes one radio group: object name, title, option column, number of grid columns, and button
// captions in position order.
struct Choice {
    const char *name;
    const char *title;
    const char *option; // the `srf` column that stores the chosen position
    int columns;
    QStringList items;
};

const Choice kChoices[] = {
    {"check1",
     "请选择租赁材料结算明细表打印格式",
     "b6",
     1,
     {QStringLiteral(
          "日期,名称,规格日发生量,规格日结余量,日发生量,结余量,租用天数,报停天数,单价,租金"),
      QStringLiteral("日期,名称,发出数，回收数,结余量,租用天数,单价,租金,累计租金"),
      QStringLiteral("日期,名称,发出数，回收数,结余量,起租日期,截止日期,租用天数,单价,租金")}},
    {"check2",
     "请选择租赁材料明细表计算方法",
     "b1",
     3,
     {QStringLiteral("退租日算1天(不算出租日)"), QStringLiteral("退租日算1天(不算退还日)"),
      QStringLiteral("退租日算2天")}},
};

QGroupBox *radioGroup(store::Database &db, const Choice &choice, QWidget *parent) {
    auto *box = new QGroupBox(QString::fromUtf8(choice.title), parent);
    box->setObjectName(QLatin1String(choice.name));
    auto *grid = new QGridLayout(box);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < choice.items.size(); ++i) {
        auto *item = new QRadioButton(choice.items[i], box);
        // Buttons fill the grid row by row. With three columns, positions 0, 1 and 2 share row 0;
        // with one column, each button gets its own row.
        grid->addWidget(item, i / choice.columns, i % choice.columns);
        // A button's id is its position in items, which is the value stored and read back.
        group->addButton(item, i);
    }
    const QString option = QLatin1String(choice.option);
    common::guarded(QStringLiteral("读取设置"), [&] {
        const QVariant stored = common::option(db, option);
        // A null option leaves every button unchecked, even though toInt gives 0 for it. A stored
        // number without a button, such as 5, also checks none.
        if (QAbstractButton *item = group->button(stored.toInt()); item && !stored.isNull())
            item->setChecked(true);
    });
    // The lambda keeps a reference to db and a copy of option, so db must outlive the window.
    QObject::connect(group, &QButtonGroup::idClicked, box, [&db, option](int position) {
        common::guarded(QStringLiteral("保存设置"),
                        [&] { common::setOption(db, option, position); });
    });
    return box;
}

} // namespace

PrintFormatWindow::PrintFormatWindow(store::Database &db, QWidget *parent)
    : QDialog(parent, common::kNoBorderIcons) {
    setObjectName(QStringLiteral("czbp_setup"));
    setWindowTitle(QStringLiteral("选择租赁材料结算明细表"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(common::headerPanel(this, QStringLiteral("选择租赁材料结算明细表")));
    for (const Choice &choice : kChoices)
        layout->addWidget(radioGroup(db, choice, this));
    auto *ok = common::button(QStringLiteral("确定(&X)"), QStringLiteral("btn1_exit"), this);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace shell
