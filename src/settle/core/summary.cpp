#include "settle/core/summary.h"

#include "settle/core/catalogue.h"
#include "settle/core/computation.h"
#include "settle/core/summarylines.h"
#include "store/schema.h"
#include "store/storecheck.h"

#include <algorithm>

namespace settle {
namespace {

// The material the rent is limited to, if any.
std::optional<QString> chosenMaterial(const SummaryDescription &description,
                                      const MaterialChoice &choice, const QStringList &catalogue) {
    if (!description.takesMaterialChoice || !choice.single)
        return std::nullopt;
    return pickedMaterial(choice, catalogue);
}

QList<Movement> ofMaterial(const QList<Movement> &movements, const QString &material) {
    QList<Movement> chosen;
    std::copy_if(movements.begin(), movements.end(), std::back_inserter(chosen),
                 [&](const Movement &m) { return m.material == material; });
    return chosen;
}

// The names a contract's payments and charges may carry. A customer rename reaches the
// movements, payments and charges of all the customer's contracts but only the edited contract
// row, so another contract of that customer keeps the old name in its row while its other rows
// carry the new one. A contract is therefore summarised by its number: its statement covers all
// its movements whatever their name, and its totals count under its own name or any name its
// movements carry. It gets one line, not rows split by name that miss its payments.
QHash<QString, QSet<QString>> customerNames(const QList<master::Contract> &contracts,
                                            const QHash<QString, QList<Movement>> &movements) {
    QHash<QString, QSet<QString>> names;
    for (const master::Contract &contract : contracts) {
        QSet<QString> &own = names[contract.number];
        own.insert(contract.customer);
        const QList<Movement> &ownMovements = movements.value(contract.number);
        for (qsizetype i = 0; i < ownMovements.size(); ++i)
            if (i == 0 || ownMovements[i].customer != ownMovements[i - 1].customer)
                own.insert(ownMovements[i].customer);
    }
    return names;
}

QVariantList inColumnOrder(const QStringList &columns, const QVariantHash &values) {
    QVariantList ordered;
    ordered.reserve(columns.size());
    for (const QString &column : columns)
        ordered << values.value(column);
    return ordered;
}

} // namespace

QString pickedMaterial(const MaterialChoice &choice, const QStringList &catalogue) {
    return choice.name.isEmpty() ? catalogue.value(0) : choice.name;
}

std::optional<TableLines> runSummary(store::Database &db, const SummaryRequest &request,
                                     const Progress &progress) {
    // A number shared by two contracts would put both contracts' figures on each of their lines;
    // materials beyond the fifteenth have no column.
    store::requireRule(db, store::Rule::UniqueContracts);
    if (request.kind == SummaryKind::Distribution)
        store::requireRule(db, store::Rule::MaterialLimit);
    const SummaryDescription &description = summaryDescription(request.kind);
    const QStringList catalogue = catalogueNames(db);
    QStringList numbers;
    for (const master::Contract &contract : request.contracts)
        numbers << contract.number;
    const QHash<QString, QList<Movement>> movements =
        readMovementsOfContracts(db, numbers, MovementOrder::Summary, request.cutOff);
    const QHash<QString, ContractTotals> totals =
        readContractTotals(db, customerNames(request.contracts, movements));
    const std::optional<QString> material =
        chosenMaterial(description, request.material, catalogue);

    Options options;
    options.method = request.method;
    options.cutOff = request.cutOff;
    const QStringList columns = store::schema::columnNames(description.table);
    struct Line {
        const master::Contract *contract;
        QVariantList values;
    };
    QList<Line> lines;
    const int listed = int(request.contracts.size());
    for (int i = 0; i < listed; ++i) {
        const master::Contract &contract = request.contracts[i];
        const QList<Movement> all = movements.value(contract.number);
        const QList<Movement> own = material ? ofMaterial(all, *material) : all;
        if (!own.isEmpty()) {
            options.closingCustomer = contract.customer;
            const QList<StatementRow> rows = computeStatement(own, options);
            const ContractTotals contractTotals = totals.value(contract.number);
            lines.append(
                {&contract, inColumnOrder(columns, description.line({contract, rows, contractTotals,
                                                                     catalogue}))});
        }
        if (progress && !progress(i + 1, listed))
            return std::nullopt;
    }

    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
        return std::tie(a.contract->settled, a.contract->number) <
               std::tie(b.contract->settled, b.contract->number);
    });
    TableLines result{description.table, columns, {}};
    result.lines.reserve(lines.size());
    for (const Line &line : lines)
        result.lines.append(line.values);
    replaceRows(db, result);
    return result;
}

} // namespace settle
