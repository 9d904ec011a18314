#pragma once

// What confirming a contract in the statement chooser does before the statement opens.

#include <QDate>
#include <QString>
#include <optional>

namespace store {
class Database;
}

namespace settle {

inline const QString kDatesReversed =
    QStringLiteral("开始日期不应该大于等于截止日期，请重新输入！");
inline const QString kNoContract = QStringLiteral("没有数据，请重新选择！");
inline const QString kNoMovements = QStringLiteral("主数据库中没有数据，无法统计！");
inline const QString kNoMovementsInRange =
    QStringLiteral("指定日期范围在数据库中没有数据，无法统计！");

struct Contract {
    QString number;   // numa
    QString customer; // khm
    QDate begin;      // begina
    QDate end;        // enda
};

// The open (not settled) contract with this number: the chooser lists no other.
std::optional<Contract> findOpenContract(store::Database &db, const QString &number);

// The sums shown beside the statement. Rows of the other tables belong to the contract by its
// number and customer name, whatever their date or payment type.
struct Charges {
    double deposits = 0;     // sp3.a1
    double rentPaid = 0;     // sp4.a1
    double repairs = 0;      // czb1.a4
    double compensation = 0; // czb2.a4
};
Charges contractCharges(store::Database &db, const Contract &contract);

// The message with which the chooser refuses to open the statement, or nothing when it opens it.
// A date-range statement needs movements before the cut-off date; any other statement needs them
// between the start and cut-off dates, and one before the cut-off date.
std::optional<QString> statementRefusal(store::Database &db, const Contract &contract,
                                        const QDate &start, const QDate &cutOff, bool dateRange);

// Prices every movement of the contract with the catalogue's current price for its material.
void refreshPrices(store::Database &db, const Contract &contract);

} // namespace settle
