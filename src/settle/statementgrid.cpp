#include "settle/statementgrid.h"

#include "common/core/formats.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "settle/core/statementrow.h"
#include "store/resultset.h"

#include <QHeaderView>
#include <QTableView>

namespace settle {
namespace {

QList<common::GridColumn> statementColumns() {
    using namespace common::format;
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const auto column = [](const char *field, const char *title, const char *format,
                           Qt::Alignment alignment) {
        return common::GridColumn{QLatin1String(field), QString::fromUtf8(title),
                                  QString::fromLatin1(format), alignment};
    };
    return {
        column("datea", "日期", kDate, centre),       column("namea", "名称", "", left),
        column("a1", "日发生量", kQuantity4, right),  column("a2", "结余量", kQuantity4, right),
        column("a3", "天数", kDays, right),           column("A8", "报停天数", kDays, right),
        column("a4", "单价", kQuantity4, right),      column("a5", "金额", kMoney, right),
        column("a10", "累计租金", kMoney, right),     column("Dbegin", "起租日期", "", centre),
        column("Dend", "截止日期", "", centre),       column("A9", "日租金", kMoney, right),
        column("A6", "品名日发生量", kPieces, right), column("A7", "品名结余量", kPieces, right)};
}

class StatementModel : public common::GridModel {
  public:
    StatementModel(store::ResultSet *rows, QObject *parent)
        : GridModel(rows, statementColumns(), common::RowColours::Movement, parent), m_rows(rows) {}

    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::BackgroundRole || !index.isValid())
            return GridModel::data(index, role);
        if (m_rows->value(index.row(), QStringLiteral("namea")).toString() == kOpeningName)
            return QColor(Qt::white);
        const bool returned = m_rows->value(index.row(), QStringLiteral("a1")).toDouble() < 0;
        return returned ? kMoneyGreen : kAqua;
    }

  private:
    store::ResultSet *m_rows;
};

} // namespace

QTableView *makeStatementGrid(QWidget *parent, store::ResultSet *rows) {
    QTableView *grid = common::makeGrid(parent, new StatementModel(rows, parent), rows);
    // The fourteen columns share the width, so a screen 1280 pixels wide shows every one of
    // them without scrolling sideways.
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return grid;
}

} // namespace settle
