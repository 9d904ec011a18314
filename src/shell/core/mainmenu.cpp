/*
 * Holds the main menu as static data, and the check that may refuse an item. mainMenu builds the
 * list once and returns a reference, so the pointers findMenuItem hands out stay valid while the
 * program runs. plainCaption strips accelerators for window captions. gateRefusal needs the store
 * only to see whether any contract exists.
 */
#include "shell/core/mainmenu.h"

#include "common/core/texts.h"
#include "store/database.h"

#include <QRegularExpression>

namespace shell {

const QList<MenuGroup> &mainMenu() {
    // A function-local static is built once, on the first call.
    static const QList<MenuGroup> menu = {
        {QStringLiteral("数据维护(&W)"),
         {{"N11", QStringLiteral("(&1)数据录入"), "czblr1"},
          {"N23", QStringLiteral("(&2)维修费结算单"), "czb1lr1"},
          {"N32", QStringLiteral("(&3)报废赔偿结算单"), "czb2lr1"},
          {"N21", QStringLiteral("(&4)合同号管理"), "sp2"},
          {"N7", QStringLiteral("(&5)租赁材料名称管理"), "sp1"},
          {"N61", QStringLiteral("(&6)押金数据录入"), "sp3"},
          {"N71", QStringLiteral("(&7)租金数据录入"), "sp4"}}},
        {QStringLiteral("数据统计(&T)"),
         {{"N14", QStringLiteral("(&1)客户租赁结算单"), "czbcx1"},
          {"N24", QStringLiteral("(&2)材料分布表统计"), "czbhz"},
          {"N33", QStringLiteral("(&3)租赁费结算汇总表"), "czbhz1"},
          {"N42", QStringLiteral("(&4)客户租赁材料结余量汇总表"), "kccx1"},
          {"N41", QStringLiteral("(&5)库存数据统计"), "kccx"}}},
        {QStringLiteral("系统维护(&S)"),
         {{"N01", QStringLiteral("(&0)更换用户名"), "sbpassb"},
          {"N17", QStringLiteral("(&1)密码修改"), "sbpassjc"},
          {"N22", QStringLiteral("(&2)选择输入法"), "srf"},
          {"N31", QStringLiteral("(&3)单位名称设置"), "dwm"},
          {"N43", QStringLiteral("(&4)选择明细表打印格式及计算方法"), "czbp_setup"},
          {"N62", QStringLiteral("(&5)数据备份与恢复"), "sbrestor"}}},
        {QStringLiteral("帮助(&H)"),
         {{"N110", QStringLiteral("(&1)帮助信息"), {}},
          {"N210", QStringLiteral("(&2)软件操作步骤演示(带语音)"), "sbsoftnow2"},
          {"A1", QStringLiteral("(&3)关于..."), "sbabout"},
          {"N16", QStringLiteral("(&4)在级升级..."), "sbsoftnow1"}}},
    };
    return menu;
}

// The exit item is kept outside the groups, so findMenuItem never finds N3.
MenuItem exitItem() {
    return {QStringLiteral("N3"), QStringLiteral("退 出(&X)"), {}};
}

const MenuItem *findMenuItem(const QString &name) {
    for (const MenuGroup &group : mainMenu())
        for (const MenuItem &item : group.items)
            if (item.name == name)
                return &item;
    return nullptr;
}

QString plainCaption(const QString &caption) {
    // Anchored at the start: "(&1)数据录入" becomes "数据录入", while "退 出(&X)" keeps its trailing
    // accelerator.
    static const QRegularExpression accelerator(QStringLiteral("^\\(&.\\)"));
    return QString(caption).remove(accelerator);
}

QString gateRefusal(store::Database &db, const QString &item, const QString &userName) {
    if (item == QLatin1String("N61") || item == QLatin1String("N71")) {
        // An empty sp2 gives an invalid QVariant, so deposits and rents are refused until a
        // contract exists.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM sp2 LIMIT 1")).isValid())
            return QStringLiteral("请进入合同号管理系统，将客户名称和相关资料输入后方可进入！");
    } else if (item == QLatin1String("N62")) {
        // Only the user name is compared. A user named 管理员 passes whatever its right.
        if (userName != QStringLiteral("管理员"))
            return common::texts::kBackupForAdministrator;
    }
    return {};
}

} // namespace shell
