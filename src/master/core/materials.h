#pragma once

#include "common/core/outcome.h"
#include "store/rowasread.h"

#include <QStringList>

namespace store {
class Database;
}

namespace master {

using common::Outcome;

// The material names of the catalogue in catalogue order: the order of every material list and
// of the summaries' material columns.
QStringList catalogueNames(store::Database &db);

struct Material {
    QString name;
    double price = 0;        // dj
    double openingStock = 0; // kc
    int decimals = 0;        // numsb: places with which statements print its quantities
};

// The rules of the material catalogue. The name is the key that movements, repair and
// compensation lines refer to, so it stays unique, a rename reaches them, and a material
// with movements is never deleted. Only a user with the entry right writes; each write checks
// and writes in one transaction.
class Materials {
  public:
    static constexpr int kMaximum = 15; // the summaries have fifteen material columns

    explicit Materials(store::Database &db) : m_db(db) {}

    bool full() const;
    Outcome add(const Material &material);
    // Saves the row with its rename carried into the movement, repair and compensation lines.
    Outcome update(const store::RowAsRead &row, const Material &material);
    // Deletes a material that no movement refers to (repair and compensation lines don't count).
    Outcome remove(const store::RowAsRead &row);

  private:
    store::Database &m_db;
};

} // namespace master
