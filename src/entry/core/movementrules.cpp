/*
 * Tests and writes the material movements, rows of czb, of one contract. add and update first
 * require the entry right, open a check-then-write transaction, check again that the contract or
 * row still stands, run check, and insert or update before committing; every refusal returns
 * before the commit. check returns the first failed test with the box to focus. remove goes
 * through writeWithEntryRight instead.
 */
#include "entry/core/movementrules.h"

#include "common/core/formats.h"
#include "common/core/session.h"
#include "common/core/texts.h"
#include "store/database.h"

namespace entry {
namespace {

const QString kNoQuantity = QStringLiteral("没有输入日发生量数据，无法保存！");
const QString kNoPrice = QStringLiteral("没有输入单价数据，无法保存！");
const QString kStopDaysOnFirstRow = QStringLiteral("第一条记录不应该有报停数据存在！");
const QString kOutsidePeriod = QStringLiteral("您输入的日期不在该客户租赁日期的范围内！");
const QString kTwoStopDayRows = QStringLiteral("同一天内不应该有2笔以上的报停数据存在！");

// Quantity and price are required; what their display format shows as an empty box (0, or a
// value that rounds to 0) counts as missing.
bool showsEmpty(double value) {
    // Price is tested with the same quantity format as the quantity.
    return common::showsEmpty(value, QString::fromLatin1(common::format::kQuantity4));
}

MovementSave refuse(const QString &message, MovementBox box) {
    return {message, box};
}

} // namespace

MovementBook::MovementBook(store::Database &db, master::Contract contract)
    : m_db(db), m_contract(std::move(contract)) {}

// Both ends of the period belong to it; a contract without a period takes no movement.
bool MovementBook::inPeriod(const QDate &date) const {
    // A contract lacking either end, or an invalid date, fails the test.
    return date.isValid() && m_contract.begin.isValid() && m_contract.end.isValid() &&
           m_contract.begin <= date && date <= m_contract.end;
}

MovementSave MovementBook::check(const QString &material, double price, const MovementInput &input,
                                 bool firstRowTest, bool stopDayTest) const {
    // The tests run in the order the user meets them: quantity, price, first-row stop days,
    // period, then a second stop-day row on one date.
    if (showsEmpty(input.quantity))
        return refuse(kNoQuantity, MovementBox::Quantity);
    if (showsEmpty(price))
        return refuse(kNoPrice, MovementBox::Price);
    const bool stopDays = input.stopDays != 0;
    // Stop days are refused when the contract has no row of this material yet, so the first row of
    // each material never declares them; only add asks for this test, since an edited row counts
    // itself.
    if (firstRowTest && stopDays &&
        m_db.scalar(QStringLiteral("SELECT count(*) FROM czb WHERE numa=? AND namea=?"),
                    {m_contract.number, material})
                .toInt() == 0)
        return refuse(kStopDaysOnFirstRow, MovementBox::StopDays);
    if (!inPeriod(input.date))
        return refuse(kOutsidePeriod, MovementBox::Date);
    // A material may have at most one stop-day row per date. update asks for this test only when
    // the row held no stop days, so a row already holding them is not counted against itself.
    if (stopDayTest && stopDays &&
        m_db.scalar(QStringLiteral("SELECT count(*) FROM czb WHERE numa=? AND namea=?"
                                   " AND datea=? AND a8<>0"),
                    {m_contract.number, material, store::dateValue(input.date)})
                .toInt() > 0)
        return refuse(kTwoStopDayRows, MovementBox::StopDays);
    return {};
}

MovementSave MovementBook::add(const QString &material, const MovementInput &input) {
    if (!common::Session::mayEdit())
        return refuse(common::texts::kEntryRightNeeded, MovementBox::None);
    store::Transaction transaction(m_db, store::Transaction::Kind::CheckThenWrite);
    if (const QString gone = master::contractGoneSince(m_db, m_contract); !gone.isEmpty())
        return refuse(gone, MovementBox::None);
    // The price is the catalogue's dj for the material, first match only; a material missing from
    // sp1 is priced 0 and so fails the price test.
    const QList<store::Row> catalogue =
        m_db.select(QStringLiteral("dj"), QStringLiteral("sp1"),
                    store::Selection::where(QStringLiteral("namea=?"), {material}), 1);
    const double price = catalogue.isEmpty() ? 0 : store::toNumber(catalogue[0].value(0));
    MovementSave result = check(material, price, input, true, true);
    if (!result.ok())
        return result;
    // a2 is the quantity as saved; the columns movements do not use hold 0.
    result.rowId =
        m_db.insert(QStringLiteral("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5,"
                                   " a6, a7, a8, a9, a10) VALUES (?, ?, ?, ?, ?, ?, 0, ?, 0, ?, 0,"
                                   " ?, 0, 0)"),
                    {m_contract.customer, m_contract.number, store::dateValue(input.date), material,
                     input.quantity, input.quantity, price, input.items, input.stopDays});
    transaction.commit();
    return result;
}

MovementSave MovementBook::update(const store::RowAsRead &read, const MovementInput &input) {
    if (!common::Session::mayEdit())
        return refuse(common::texts::kEntryRightNeeded, MovementBox::None);
    store::Transaction transaction(m_db, store::Transaction::Kind::CheckThenWrite);
    // On a changed or deleted row, stayInMode turns false so the window leaves the edit and shows
    // the row as it now stands.
    if (const QString changed =
            store::changedSince(m_db, QStringLiteral("czb"), read, QStringLiteral("保存"));
        !changed.isEmpty()) {
        MovementSave refused = refuse(changed, MovementBox::None);
        refused.stayInMode = false;
        return refused;
    }
    const qint64 rowId = read.key;
    // Material and price come from the stored row, not the input, so an edit cannot change them.
    const store::Row row = m_db.select(QStringLiteral("namea, a4, a8"), QStringLiteral("czb"),
                                       store::Selection::withKey(rowId))
                               .first();
    const bool hadStopDays = store::toNumber(row.at(2)) != 0;
    MovementSave result =
        check(row.at(0).toString(), store::toNumber(row.at(1)), input, false, !hadStopDays);
    if (!result.ok())
        return result;
    // Only the date, the quantity in a1 and a2, the items and the stop days are written.
    m_db.updateRow(QStringLiteral("czb"), rowId, {"datea", "a1", "a2", "a6", "a8"},
                   {store::dateValue(input.date), input.quantity, input.quantity, input.items,
                    input.stopDays});
    transaction.commit();
    result.rowId = rowId;
    return result;
}

common::Outcome MovementBook::remove(const store::RowAsRead &row) {
    return common::writeWithEntryRight(
        m_db, [&] { return store::deleteAsRead(m_db, QStringLiteral("czb"), row); });
}

} // namespace entry
