/*
 * Applies the material catalogue's rules against the sp1 table. Add, update and remove each check
 * the session's entry right first. Add and update also require a non-blank trimmed name. Each then
 * opens a CheckThenWrite transaction, runs its checks inside it and commits only after its last
 * write; every refusal returns before commit(). Stored names are compared through trim(), and
 * update carries a rename into czb, czb1 and czb2.
 */
#include "master/core/materials.h"

#include "common/core/session.h"
#include "common/core/texts.h"

#include "store/database.h"

namespace master {
namespace {

// Column values in the order namea, dj, kc, numsb, which both the INSERT in add and the updateRow
// call in update list; trimming here keeps stored names free of outer blanks.
QVariantList values(const Material &material) {
    return {material.name.trimmed(), material.price, material.openingStock, material.decimals};
}

// The trimmed name of the catalogue row with that key; empty when it is gone.
QString storedName(store::Database &db, qint64 rowId) {
    // The first row's first column; when no row has the key, both value(0) calls fall back to
    // defaults and the text comes out empty.
    return db
        .select(QStringLiteral("trim(namea)"), QStringLiteral("sp1"),
                store::Selection::withKey(rowId))
        .value(0)
        .value(0)
        .toString();
}

} // namespace

QStringList catalogueNames(store::Database &db) {
    QStringList names;
    for (const store::Row &row : db.select(QStringLiteral("namea"), QStringLiteral("sp1")))
        names << row.value(0).toString();
    return names;
}

bool Materials::full() const {
    // With kMaximum at 15, a table of 14 rows still takes one more and a table of 15 is full.
    return m_db.scalar(QStringLiteral("SELECT count(*) FROM sp1")).toInt() >= kMaximum;
}

Outcome Materials::add(const Material &material) {
    if (!common::Session::mayEdit())
        return Outcome::discard(common::texts::kEntryRightNeeded);
    const QString name = material.name.trimmed();
    if (name.isEmpty())
        return Outcome::refuse(common::texts::kNothingEntered);
    store::Transaction transaction(m_db, store::Transaction::Kind::CheckThenWrite);
    // Names are stored trimmed, so a trailing blank cannot slip past this test.
    if (m_db.scalar(QStringLiteral("SELECT count(*) FROM sp1 WHERE trim(namea)=?"), {name})
            .toInt() > 0)
        return Outcome::discard(common::texts::kDuplicateOnAdd);
    // Counted inside the transaction, so a row added since the window's own check in beginAdd
    // still counts.
    if (full())
        return Outcome::discard(QStringLiteral("材料名称只能控制在15个以内,无法再添加！"));
    m_db.exec(QStringLiteral("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES (?, ?, ?, ?)"),
              values(material));
    transaction.commit();
    return Outcome::done();
}

Outcome Materials::update(const store::RowAsRead &row, const Material &material) {
    if (!common::Session::mayEdit())
        return Outcome::discard(common::texts::kEntryRightNeeded);
    const QString name = material.name.trimmed();
    if (name.isEmpty())
        return Outcome::refuse(common::texts::kNothingEntered);
    store::Transaction transaction(m_db, store::Transaction::Kind::CheckThenWrite);
    // A non-empty text from changedSince means the stored row no longer matches the one read, and
    // that text is returned as the refusal.
    if (const QString changed =
            store::changedSince(m_db, QStringLiteral("sp1"), row, QStringLiteral("保存"));
        !changed.isEmpty())
        return Outcome::discard(changed);
    const qint64 rowId = row.key;
    // Taken from the store rather than from the entered data, since it is the name the movement,
    // repair and compensation tables still hold.
    const QString old = storedName(m_db, rowId);
    // The row's own key is excluded, so saving a material under its unchanged name is no
    // duplicate, while taking another row's name is.
    if (m_db.scalar(QStringLiteral("SELECT count(*) FROM sp1 WHERE trim(namea)=? AND %1<>?")
                        .arg(m_db.rowKey()),
                    {name, rowId})
            .toInt() > 0)
        return Outcome::discard(common::texts::kDuplicateOnEdit);
    // Runs only when the trimmed name differs; matching on trim(namea) also finds lines stored
    // with blanks around the old name.
    if (name != old)
        for (const char *table : {"czb", "czb1", "czb2"})
            m_db.exec(QStringLiteral("UPDATE %1 SET namea=? WHERE trim(namea)=?")
                          .arg(QLatin1String(table)),
                      {name, old});
    m_db.updateRow(QStringLiteral("sp1"), rowId, {"namea", "dj", "kc", "numsb"}, values(material));
    transaction.commit();
    return Outcome::done();
}

Outcome Materials::remove(const store::RowAsRead &row) {
    if (!common::Session::mayEdit())
        return Outcome::discard(common::texts::kEntryRightNeeded);
    store::Transaction transaction(m_db, store::Transaction::Kind::CheckThenWrite);
    if (const QString changed =
            store::changedSince(m_db, QStringLiteral("sp1"), row, QStringLiteral("删除"));
        !changed.isEmpty())
        return Outcome::discard(changed);
    const qint64 rowId = row.key;
    const QString name = storedName(m_db, rowId);
    if (m_db.scalar(QStringLiteral("SELECT count(*) FROM czb WHERE trim(namea)=?"), {name})
            .toInt() > 0)
        return Outcome::discard(QStringLiteral("数据库中有数据，无法删除！"));
    m_db.deleteRow(QStringLiteral("sp1"), rowId);
    transaction.commit();
    return Outcome::done();
}

} // namespace master
