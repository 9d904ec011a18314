#pragma once

#include <QString>
#include <stdexcept>

namespace importer {

// Why an import stops, in the user's words (a clause, naming the table, row and field where it is
// about one).
// Thrown before anything is written, or from inside the writing transaction, which then rolls
// back.
class Refusal : public std::runtime_error {
  public:
    explicit Refusal(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace importer
