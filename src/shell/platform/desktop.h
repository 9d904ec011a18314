#pragma once

#include "common/core/seam.h"

#include <QString>
#include <memory>

namespace shell::platform {

// Opening a document with the program the desktop associates with it.
class Desktop : public common::Seam<Desktop> {
  public:
    virtual ~Desktop() = default;
    // False when the desktop could not open it.
    virtual bool openFile(const QString &path) = 0;

    // The desktop the program runs on.
    static std::unique_ptr<Desktop> makeReal();
};

} // namespace shell::platform
