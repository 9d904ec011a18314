#pragma once

#include <QString>

namespace store {
class Database;
}

namespace shell {

// Before anyone logs in: removes what an earlier upgrade or other store engines left in the
// data folder and gives `czbtem1` the columns of `czbtem`.
void cleanUpAtStart(store::Database &db);

// Removes the installer's leftovers and records in `srf`.`a2` that it ran
// ("delsetupfile" after a start that found the installer folder, "已经使用" otherwise).
void cleanUpSetup(store::Database &db);

// When the login window becomes active: set-up clean-up, schema upgrade, empty work tables.
// Throws store::Error; the caller shows it and skips the rest.
void prepareForLogin(store::Database &db);

} // namespace shell
