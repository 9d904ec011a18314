#pragma once

#include <QString>

namespace backup {

// What one of libzip's error codes means for the user, with libzip's own words after it.
QString zipErrorText(int code);

} // namespace backup
