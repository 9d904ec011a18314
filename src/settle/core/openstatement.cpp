#include "settle/core/openstatement.h"

#include "common/core/texts.h"
#include "store/database.h"
#include "store/storecheck.h"
#include "store/storedvalues.h"

namespace settle {

namespace {

// Movements of the contract under its customer name: the rows the chooser's checks count and the
// price refresh prices.
bool ofCustomer(const Movement &movement, const master::Contract &contract) {
    return movement.customer == contract.customer;
}

// Whether the contract has a movement dated after the date: one a read up to that date leaves
// out. The contract's index answers it without reading a row.
bool hasMovementsAfter(store::Database &db, const master::Contract &contract, const QDate &date) {
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM czb WHERE numa = ? AND datea > ?)"),
                {contract.number, store::dateValue(date)})
        .toBool();
}

} // namespace

Charges contractCharges(store::Database &db, const master::Contract &contract) {
    const QVariantList key{contract.number, contract.customer};
    const store::Selection ofContract =
        store::Selection::where(QStringLiteral("numa = ? AND khm = ?"), key);
    for (const auto &[table, column] : {std::pair{"sp3", "a1"}, std::pair{"sp4", "a1"},
                                        std::pair{"czb1", "a4"}, std::pair{"czb2", "a4"}})
        store::requireNumbers(db, QLatin1String(table), QLatin1String(column), ofContract);
    const QString sum =
        QStringLiteral("(SELECT coalesce(sum(%1), 0) FROM %2 WHERE numa = ? AND khm = ?)");
    const QString sql = QStringLiteral("SELECT ") + sum.arg("a1", "sp3") + u',' +
                        sum.arg("a1", "sp4") + u',' + sum.arg("a4", "czb1") + u',' +
                        sum.arg("a4", "czb2");
    const store::Row sums = db.rows(sql, key + key + key + key).first();
    return {sums[0].toDouble(), sums[1].toDouble(), sums[2].toDouble(), sums[3].toDouble()};
}

std::optional<QString> statementRefusal(const QList<Movement> &movements,
                                        const master::Contract &contract, const QDate &start,
                                        const QDate &cutOff, bool dateRange,
                                        bool movementsAfterCutOff) {
    if (!(cutOff > start))
        return common::texts::kDatesReversed;
    // The movements of the chosen period: a date range carries in what came before its start.
    int counted = 0;
    QDate first;
    for (const Movement &movement : movements) {
        if (!ofCustomer(movement, contract) || movement.date > cutOff ||
            (!dateRange && movement.date < start))
            continue;
        if (!first.isValid() || movement.date < first)
            first = movement.date;
        ++counted;
    }
    // A date range asks for movements at all; all of them later than it ends, it has none.
    if (counted == 0 && !(dateRange && movementsAfterCutOff))
        return kNoMovements;
    if (counted == 0 || !(cutOff > first))
        return kNoMovementsInRange;
    return std::nullopt;
}

std::variant<QString, CataloguePrices> cataloguePrices(store::Database &db,
                                                       const QList<Movement> &movements) {
    // Movements come material by material: a name is sought among those found only when it
    // changes.
    QStringList used;
    for (const Movement &movement : movements)
        if (used.isEmpty() || used.constLast() != movement.material)
            if (!used.contains(movement.material))
                used << movement.material;
    CataloguePrices prices;
    // The first catalogue row of a name prices it, as the refresh's sub-select does.
    for (const store::Row &row : db.select(QStringLiteral("namea, dj"), QStringLiteral("sp1"))) {
        const QString name = row[0].toString();
        if (!used.contains(name) || prices.contains(name))
            continue;
        double price = 0;
        const QVariant stored = row[1];
        if (stored.isNull() || !store::readStoredNumber(stored, &price) || price <= 0)
            return QStringLiteral("%1（材料：%2，单价：%3）")
                .arg(kEmptyPrice, name,
                     stored.isNull() ? QStringLiteral("空") : u'“' + stored.toString() + u'”');
        prices.insert(name, price);
    }
    return prices;
}

void refreshPrices(store::Database &db, const master::Contract &contract) {
    // One statement for the contract. Comparing "khm || ''" keeps the customer's index out of the
    // plan: the contract's index finds the contract's rows, the customer's would find all of
    // theirs. Only rows whose price differs are written: opening a statement again costs a read.
    db.exec(QStringLiteral(
                "UPDATE czb SET a4 = (SELECT coalesce(dj, 0) FROM sp1 WHERE sp1.namea = czb.namea)"
                " WHERE numa = ? AND khm || '' = ? AND namea IN (SELECT namea FROM sp1) AND a4"
                " IS DISTINCT FROM (SELECT coalesce(dj, 0) FROM sp1 WHERE sp1.namea = czb.namea)"),
            {contract.number, contract.customer});
}

std::variant<QString, OpenedStatement> openStatement(store::Database &db,
                                                     const StatementChoice &choice) {
    // The chooser's order: the dates it shows before the contract it lists.
    if (choice.start.isValid() && !(choice.cutOff > choice.start))
        return common::texts::kDatesReversed;
    // The checks, the prices and the run see the store as it is written: no write of another
    // desk comes between them.
    store::Transaction transaction(db, store::Transaction::Kind::CheckThenWrite);
    // A number shared by two contracts would mix their movements into one statement.
    store::requireRule(db, store::Rule::UniqueContracts);
    const std::optional<master::Contract> contract = master::findOpenContract(db, choice.contract);
    if (!contract)
        return kNoContract;
    StatementRequest request;
    request.contract = contract->number;
    request.method = choice.method.value_or(storedMethod(db));
    request.start = choice.start.isValid() ? choice.start : contract->begin;
    request.cutOff = choice.cutOff;
    request.dateRange = choice.dateRange;

    // Read once: the checks, the prices and the run all use these movements.
    QList<Movement> movements =
        readMovements(db, contract->number, MovementOrder::Statement, request.cutOff);
    const bool later = hasMovementsAfter(db, *contract, request.cutOff);
    if (const auto refusal = statementRefusal(movements, *contract, request.start, request.cutOff,
                                              request.dateRange, later))
        return *refusal;
    const auto prices = cataloguePrices(db, movements);
    if (const QString *refusal = std::get_if<QString>(&prices))
        return *refusal;
    const CataloguePrices &catalogue = std::get<CataloguePrices>(prices);

    const Charges charges = contractCharges(db, *contract);
    bool repriced = false;
    const QString *material = nullptr; // the catalogue is looked up once per run of a material
    std::optional<double> price;
    for (Movement &movement : movements) {
        if (!material || movement.material != *material) {
            material = &movement.material;
            const auto found = catalogue.constFind(movement.material);
            price = found == catalogue.cend() ? std::nullopt : std::optional(*found);
        }
        if (price && ofCustomer(movement, *contract) && movement.price != *price) {
            movement.price = *price;
            repriced = true;
        }
    }
    // The movements in hand show whether any stored price up to the cut-off date differs from
    // the catalogue's; movements entered beyond it are priced too, as the refresh prices every
    // movement of the contract.
    if (repriced || later)
        refreshPrices(db, *contract);
    StatementResult result = storeStatement(db, request, movements);
    transaction.commit();
    return OpenedStatement{*contract, charges, request, std::move(result)};
}

} // namespace settle
