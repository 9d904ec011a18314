/*
 * Builds the price grid over a material result set: a GridModel with a name column and a price
 * column, where only the price column can be edited, and a delegate that puts the numeric key
 * filter on its line-edit editor. An accepted edit is stored in the catalogue at once; the result
 * set is then refreshed by a queued call, so the grid is reset only after the cell editor has
 * closed.
 */
#include "settle/pricegrid.h"

#include "common/core/formats.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "common/numerickeys.h"
#include "settle/core/catalogueprices.h"
#include "store/resultset.h"

#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

namespace settle {
namespace {

// Index of the dj column in the model's column list; flags, setData and the delegate's column all
// key on it.
constexpr int kPriceColumn = 1;

class PriceModel : public common::GridModel {
  public:
    PriceModel(store::Database &db, store::ResultSet *materials, QObject *parent)
        : GridModel(materials,
                    {{"namea", QStringLiteral("材料名称"), {}},
                     {"dj", QStringLiteral("单价"), QString::fromLatin1(common::format::kPrice5),
                      Qt::AlignRight | Qt::AlignVCenter}},
                    common::RowColours::Alternating, parent),
          m_db(db), m_materials(materials) {}

    Qt::ItemFlags flags(const QModelIndex &index) const override {
        const Qt::ItemFlags flags = GridModel::flags(index);
        return index.column() == kPriceColumn ? flags | Qt::ItemIsEditable : flags;
    }

    // The editor starts from the stored price as typed, without the display's trailing zeros.
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::EditRole)
            return GridModel::data(index, role);
        const double price = store::toNumber(m_materials->value(index.row(), QStringLiteral("dj")));
        // A zero price opens an empty editor; 'g' with 15 significant digits turns a stored 12.5
        // into the text 12.5.
        return price == 0 ? QString() : QString::number(price, 'g', 15);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override {
        if (role != Qt::EditRole || index.column() != kPriceColumn)
            return false;
        // A refused entry shows its refusal and returns false, so neither the catalogue nor the
        // model changes.
        const common::EnteredNumber price =
            common::readEntry(value.toString(), QStringLiteral("单价"));
        if (!price.ok()) {
            common::Messages::current().remind(price.refusal);
            return false;
        }
        const QString material =
            m_materials->value(index.row(), QStringLiteral("namea")).toString();
        // When storing fails the edit reports false and no refresh is queued.
        if (!common::guarded(QStringLiteral("保存材料单价"),
                             [&] { storeCataloguePrice(m_db, material, price.value); }))
            return false;
        // Read back once the cell editor has closed; re-reading resets the grid under it.
        QMetaObject::invokeMethod(
            m_materials,
            [materials = m_materials] {
                // Queued with m_materials as context, this runs after setData has returned, and is
                // dropped if the result set is destroyed first; it captures only the pointer, not
                // the model.
                common::guarded(QStringLiteral("读取材料单价"), [&] { materials->refresh(); });
            },
            Qt::QueuedConnection);
        return true;
    }

  private:
    store::Database &m_db;
    store::ResultSet *m_materials;
};

class PriceDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only a line-edit editor gets the numeric key filter; any other editor is returned
        // unchanged.
        if (auto *box = qobject_cast<QLineEdit *>(editor))
            common::NumericKeyFilter::install(box);
        return editor;
    }
};

} // namespace

QTableView *makePriceGrid(QWidget *parent, store::Database &db, store::ResultSet *materials) {
    QTableView *grid = common::makeGrid(parent, new PriceModel(db, materials, parent), materials);
    grid->setObjectName(QStringLiteral("DBGrid2"));
    // The delegate serves only the price column and is owned by the grid.
    grid->setItemDelegateForColumn(kPriceColumn, new PriceDelegate(grid));
    // AnyKeyPressed lets typing on a selected price cell open its editor with the typed key.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    return grid;
}

} // namespace settle
