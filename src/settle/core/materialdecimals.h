#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace store {
class Database;
}

namespace settle {

// The decimal places (sp1.numsb, 0 to 4) with which the printed statement shows each material's
// quantities, read once from the catalogue; a text among them is refused, naming it.
class MaterialDecimals {
  public:
    explicit MaterialDecimals(store::Database &db);

    // The places of a material, its name compared without regard to letter case; none for a
    // material not in the catalogue or a count outside 0 … 4.
    std::optional<int> of(const QString &material) const;

  private:
    QHash<QString, int> m_places; // by lower-case name
};

} // namespace settle
