#pragma once

#include <QString>

namespace backup {

// libzip's own words for one of its error codes.
QString zipErrorText(int code);

} // namespace backup
