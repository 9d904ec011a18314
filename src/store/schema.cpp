#include "store/schema.h"

namespace store::schema {
namespace {

Column text(const char *name, int width) {
    return {QString::fromLatin1(name), ColumnType::Text, width};
}
Column real(const char *name) {
    return {QString::fromLatin1(name), ColumnType::Float, 0};
}
Column date(const char *name) {
    return {QString::fromLatin1(name), ColumnType::Date, 0};
}

QList<Column> reals(const char *prefix, int from, int to) {
    QList<Column> columns;
    for (int i = from; i <= to; ++i)
        columns << Column{QString::fromLatin1(prefix) + QString::number(i), ColumnType::Float, 0};
    return columns;
}

// Text columns whose width the data model leaves open: wide enough for an input-method
// name, a marker word and a user name of 8 bytes.
constexpr int kOpenWidth = 40;
// A password is kept as its salted hash, some 90 characters (shell/core/passwordhash.h).
constexpr int kPasswordWidth = 128;
constexpr int kUndeclaredWidth = 20; // tem1, tem3 of the summary tables

QList<Table> build() {
    const QList<Column> movementNumbers = reals("a", 1, 10);
    const QList<Column> payment = {text("khm", 30), text("numa", 10), date("datea"), text("lx", 4),
                                   real("a1")};
    const QList<Column> charge = {text("khm", 30), text("numa", 10), text("namea", 10),
                                  text("a1", 10),  real("a2"),       real("a3"),
                                  real("a4")};
    const QList<Column> work = QList<Column>{text("numa", 10), date("datea"), text("namea", 10)} +
                               movementNumbers +
                               QList<Column>{text("khm", 30), date("Dbegin"), date("Dend")};

    QList<Column> czbhz = {text("khm", 30), text("numa", 10), real("a0")};
    czbhz += reals("b", 1, 15);
    czbhz += {real("a20"),
              real("a21"),
              real("a22"),
              real("a23"),
              text("tem1", kUndeclaredWidth),
              real("tem2"),
              text("tem3", kUndeclaredWidth),
              real("tem4")};
    czbhz += reals("a", 1, 15);

    QList<Column> czbhz1 = {text("khm", 30), text("numa", 10)};
    czbhz1 += reals("a", 1, 8);
    czbhz1 += {text("a9", 2), text("tem1", kUndeclaredWidth), real("tem2"),
               text("tem3", kUndeclaredWidth), real("tem4")};

    return {
        // Issues (positive a1) and returns (negative) of material, with price and stop days.
        {"czb", QList<Column>{text("khm", 30), text("numa", 10), date("datea"), text("namea", 10)} +
                    movementNumbers},
        {"czb1", charge},   // repair fees charged to a contract
        {"czb2", charge},   // scrap compensation charged to a contract
        {"czbhz", czbhz},   // work rows of the distribution summary, one per open contract
        {"czbhz1", czbhz1}, // work rows of the fee summary, one per open contract
        {"czbtem", work},   // work rows of a statement, one per movement and closing line
        {"czbtem1", work},  // a date range statement's rows, and sums grouped out of czbtem
        // The company's name and the titles its reports print: one row.
        {"dwm",
         {text("a1", 50),
          text("a2", 30),
          text("a3", 30),
          text("a4", 50),
          {"indexa", ColumnType::SmallInt, 0},
          text("a5", 50),
          text("a6", 50),
          text("a7", 50),
          text("namea", 32),
          real("b1"),
          real("b2"),
          text("a8", 50),
          text("a9", 50),
          text("sp2", 50),
          text("sp3", 50),
          text("sp4", 50),
          text("sp1", 50)}},
        // The accounts: name, right and password hash, the first one the administrator's.
        {"sbpass",
         {text("namea", kOpenWidth), text("popedoma", kOpenWidth), text("passa", kPasswordWidth)}},
        // The material catalogue: name, daily unit price, opening and current stock, decimals.
        {"sp1",
         {text("namea", 10), real("dj"), real("kc1"), real("nowkc"), real("kc"), real("numsb")}},
        // The contracts: customer, number, settled or open, dates, extra charge and remark.
        {"sp2",
         {text("khm", 30), text("numa", 10), text("jz", 2), date("begina"), date("enda"),
          text("a1", 30), real("a2"), text("bz", 120)}},
        {"sp3", payment}, // deposits received
        {"sp4", payment}, // rent received
        // The program's options: input method, day-counting method, print choices. One row.
        {"srf",
         {text("srf", kOpenWidth), text("a2", kOpenWidth), text("a4", kOpenWidth), real("b1"),
          real("b3"), real("b5"), real("b6"), real("b7"), real("b8"), real("b9"), real("b10"),
          text("lqsoftnow", 100)}},
    };
}

} // namespace

const QList<Table> &tables() {
    static const QList<Table> all = build();
    return all;
}

const Table *table(const QString &name) {
    for (const Table &t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStringList columnNames(const QString &tableName) {
    QStringList names;
    if (const Table *t = table(tableName))
        for (const Column &c : t->columns)
            names << c.name;
    return names;
}

int textWidth(const QString &tableName, const QString &column) {
    if (const Table *t = table(tableName))
        for (const Column &c : t->columns)
            if (c.type == ColumnType::Text && c.name.compare(column, Qt::CaseInsensitive) == 0)
                return c.width;
    return 0;
}

const QList<Index> &indexes() {
    static const QList<Index> all = {
        // A statement reads a contract's movements in this order; so does the summaries' read,
        // one contract after another, and the entry screen a contract's material.
        {"czb_contract", "czb", "numa, namea, datea, a8 DESC, a1 DESC"},
        // A customer rename rewrites the name in every movement of the customer.
        {"czb_customer", "czb", "khm"},
        // The sums beside a statement select a contract's rows by number and customer.
        {"czb1_contract", "czb1", "numa, khm"},
        {"czb2_contract", "czb2", "numa, khm"},
        {"sp3_contract", "sp3", "numa, khm"},
        {"sp4_contract", "sp4", "numa, khm"},
        {"sp2_contract", "sp2", "numa"},
        // The price refresh looks each movement's material up in the catalogue.
        {"sp1_name", "sp1", "namea"},
    };
    return all;
}

QString createIndexSql(const Index &index) {
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(index.name, index.table, index.columns);
}

QString serverColumnType(const Column &column) {
    switch (column.type) {
    case ColumnType::Text:
        return column.width > 0 ? QStringLiteral("varchar(%1)").arg(column.width)
                                : QStringLiteral("text");
    case ColumnType::Float:
        return QStringLiteral("double precision");
    case ColumnType::Date:
        return QStringLiteral("date");
    case ColumnType::SmallInt:
        return QStringLiteral("smallint");
    }
    return {};
}

QString createServerTableSql(const Table &table) {
    QStringList definitions{QLatin1String(kServerRowKey) +
                            QStringLiteral(" bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY")};
    for (const Column &column : table.columns)
        definitions << column.name + QLatin1Char(' ') + serverColumnType(column);
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(table.name, definitions.join(QStringLiteral(", ")));
}

} // namespace store::schema
