/*
 * Seeds a freshly created table with its installation rows. dwm gets one row of printed titles,
 * srf one row of print settings, and sbpass the first administrator account; any other table name
 * gets nothing.
 */
#include "store/defaults.h"

#include "store/database.h"

namespace store {

void insertDefaults(Database &db, const QString &table) {
    // Fixed numbers are written as literals in the SQL, and only the texts are bound.
    if (table == QLatin1String("dwm")) {
        db.exec(
            QStringLiteral("INSERT INTO dwm (a1, a2, a3, a4, indexa, a5, a6, a8, a9, sp2, sp3, sp4)"
                           " VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("建筑材料租赁站"), QStringLiteral("制表人:"),
             QStringLiteral("客户签字:"), QStringLiteral("维修费结算单"),
             QStringLiteral("赔偿结算单"), QStringLiteral("租赁材料结算表"),
             QStringLiteral("材料分布汇总表"), QStringLiteral("租赁费汇总表"),
             QStringLiteral("客户单位和合同号一览表"), QStringLiteral("押金明细表"),
             QStringLiteral("已交租金明细表")});
    } else if (table == QLatin1String("srf")) {
        // Summary block printed (b5 = 1) goes with the short footer band (b3 = 21).
        db.exec(QStringLiteral(
                    "INSERT INTO srf (srf, a2, a4, b1, b3, b5, b6, b7, b8, b9, b10, lqsoftnow)"
                    " VALUES (?, ?, '0', 0, 21, 1, 0, 0, 20, 20, 20, '')"),
                {QStringLiteral("不使用自动开启输入法"), QStringLiteral("已经使用")});
    } else if (table == QLatin1String("sbpass")) {
        // The password comes from kFirstPassword, the one the login hint names, so the two cannot
        // differ.
        db.exec(QStringLiteral("INSERT INTO sbpass (namea, popedoma, passa) VALUES (?, ?, ?)"),
                {QStringLiteral("管理员"), QStringLiteral("管理"),
                 QString::fromLatin1(kFirstPassword)});
    }
}

} // namespace store
