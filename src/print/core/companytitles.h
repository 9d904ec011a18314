#pragma once

namespace store {
class Database;
}

namespace print {

class Report;

// Gives a report the company row its templates read their titles from ("dwm.Query1"), and the
// company's name as its author.
// Throws store::Error when the row cannot be read.
void addCompanyTitles(Report &report, store::Database &db);

} // namespace print
