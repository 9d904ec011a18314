#pragma once

#include <QString>

// The printed documents' templates, compiled into the program.
namespace print::templates {

inline const QString contractList = QStringLiteral(":/print/templates/contract_list.json");

} // namespace print::templates
