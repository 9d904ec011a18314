#pragma once

#include "common/inputmethods.h"

namespace shell::platform {

// The engine names in the output of `ibus list-engine`, keyboard layouts left out: they
// type no Chinese.
QStringList ibusEngines(const QString &listing);

// The IBus engines of the desktop, switched with the `ibus` command. Without `ibus` (or
// without its daemon) there are none.
class IbusInputMethods : public common::InputMethods {
  public:
    QStringList names() override;
    void switchTo(const QString &name) override;
};

} // namespace shell::platform
