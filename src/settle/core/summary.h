#pragma once

#include "settle/core/calculationmethod.h"
#include "settle/core/contractlist.h"
#include "settle/core/tablelines.h"

#include <QDate>
#include <functional>
#include <optional>

namespace store {
class Database;
}

namespace settle {

enum class SummaryKind {
    Distribution, // 材料分布表, into czbhz
    Fees,         // 租赁费用结算表, into czbhz1
};

// The fee summary's 请选择租赁材料显示方式.
struct MaterialChoice {
    bool single = false; // 分类材料: the rent of one material; otherwise 全部材料
    QString name;        // the material picked; none picked means the catalogue's first
};

// The material 分类材料 limits the rent to: the one picked, or the catalogue's first when none was.
QString pickedMaterial(const MaterialChoice &choice, const QStringList &catalogue);

struct SummaryRequest {
    SummaryKind kind = SummaryKind::Distribution;
    QList<master::Contract> contracts; // the contract list as the window shows it, in its order
    QDate cutOff;
    Method method = Method::LookBack; // the stored method (storedMethod)
    MaterialChoice material;          // taken by the fee summary only
};

// Called after each listed contract with the number done so far and the number listed; returning
// false abandons the run.
using Progress = std::function<bool(int done, int total)>;

// Runs a summary over the listed contracts: a contract with a movement on or before the cut-off
// date (of the chosen material, when the rent is limited to one) gets one line, computed alone
// with the summary variant of the settlement computation over its movements up to that date.
// Reads the movements once for all contracts and replaces the summary table's rows in one
// transaction.
// Returns the lines in the order the summary shows them (settled flag, then contract number),
// which is also the order they are written in; or nothing when `progress` abandoned the run, which
// leaves the table as it was.
std::optional<TableLines> runSummary(store::Database &db, const SummaryRequest &request,
                                     const Progress &progress = {});

} // namespace settle
