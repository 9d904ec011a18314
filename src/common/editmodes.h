#pragma once

#include <QList>
#include <QObject>

class QPushButton;
class QWidget;

namespace common {

// The three modes of every maintenance window. The edit, add and delete buttons each serve
// two roles, chosen by their current caption; entry boxes are read-only and the grid is
// enabled only while browsing. A refused save simply does not call setMode, so the mode stays.
class EditModes : public QObject {
    Q_OBJECT
  public:
    enum class Mode { Browse, Add, Edit };

    struct Controls {
        QPushButton *edit;
        QPushButton *add;
        QPushButton *remove;
        QList<QWidget *> browseOnly; // grid, exit, print: enabled only while browsing
        QList<QWidget *> entries;    // line edits: read-only while browsing
        QList<QWidget *>
            inputs; // other inputs (radio groups, lists, date pickers): disabled while browsing
    };

    static inline const QString kEdit = QStringLiteral("编辑(&E)");
    static inline const QString kAdd = QStringLiteral("添加(&A)");
    static inline const QString kDelete = QStringLiteral("删除(&D)");
    static inline const QString kSave = QStringLiteral("保存(&S)");
    static inline const QString kCancel = QStringLiteral("取消(&C)");

    EditModes(const Controls &controls, QObject *parent);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // The edit button is disabled while browsing an empty table.
    void setHasRows(bool hasRows);

  signals:
    void beginAdd();
    void saveAdd();
    void beginEdit();
    void saveEdit();
    void cancel();
    void remove();

  private:
    Controls m_controls;
    Mode m_mode = Mode::Browse;
    bool m_hasRows = true;
};

} // namespace common
