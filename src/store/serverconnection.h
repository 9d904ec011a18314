#pragma once

#include "store/address.h"

#include <QSqlDatabase>

namespace store {

// Opens a connection of Qt's PostgreSQL driver to the server store at `address`, under
// `connectionName`. A missing driver, a server that cannot be reached or that refuses the
// desk is said in a sentence naming what to do (Error, Kind::Failure: nothing is known about
// the store itself yet).
QSqlDatabase openServerConnection(const Address &address, const QString &connectionName);

} // namespace store
