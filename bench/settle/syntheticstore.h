#pragma once

#include <QString>

namespace store {
class Database;
}

// The size of a synthetic store: open contracts with issues, returns and stop days of the
// catalogue's materials, deposits and rent payments by bank and in cash, a few repair fees. The
// first contract is the largest.
struct SyntheticShape {
    int contracts = 1000;
    int materials = 15;
    int movements = 200000;
    int largestContract = 5000; // movements of the first contract
};

// Fills an empty store; returns the number of the largest contract.
QString buildSyntheticStore(store::Database &db, const SyntheticShape &shape);
