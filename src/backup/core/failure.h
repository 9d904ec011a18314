#pragma once

#include "store/database.h"

#include <QString>
#include <optional>
#include <stdexcept>

namespace backup {

// A step of a backup or restore that could not be done; what() says which and why.
class Failure : public std::runtime_error {
  public:
    explicit Failure(const QString &reason) : std::runtime_error(reason.toStdString()) {}
    QString reason() const { return QString::fromStdString(what()); }
};

// Runs the steps of a backup or restore; returns why they stopped, or nothing when all of
// them were done. Failures of the store count like failures of the files.
template <typename Steps> std::optional<QString> failureOf(Steps steps) {
    try {
        steps();
        return std::nullopt;
    } catch (const Failure &failure) {
        return failure.reason();
    } catch (const store::Error &error) {
        return error.message();
    }
}

} // namespace backup
