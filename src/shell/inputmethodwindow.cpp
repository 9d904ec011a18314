/*
 * Builds the list of input method names on offer, and the dialog that stores the chosen name in
 * the `srf` option. The constructor reads the stored name and passes it, with the names reported
 * by the current InputMethods seam, to inputMethodList, which fills the combo box. save writes the
 * combo's text back. The dialog closes only when that write succeeds.
 */
#include "shell/inputmethodwindow.h"

#include "common/formparts.h"
#include "common/guarded.h"

#include "common/core/settings.h"
#include "common/inputmethods.h"
#include "common/messages.h"
#include "store/database.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

InputMethodList inputMethodList(const QStringList &installed, const QString &stored) {
    InputMethodList list{installed, -1};
    // The loop stops at the first match, so a name listed twice selects its first position. For
    // example, installed {"a", "b"} with stored " b " selects 1.
    for (int i = 0; i < installed.size() && list.selected < 0; ++i)
        if (installed[i].trimmed() == stored.trimmed())
            list.selected = i;
    // The no-input-method entry is appended after the search, so it is always last. It is also the
    // fallback for a stored name that matches nothing. With nothing installed, names holds only
    // this entry and selected is 0.
    list.names << QString::fromUtf8(common::kNoInputMethod);
    if (list.selected < 0)
        list.selected = list.names.size() - 1;
    return list;
}

InputMethodWindow::InputMethodWindow(store::Database &db, QWidget *parent)
    : QDialog(parent, common::kCloseBoxOnly), m_db(db) {
    setObjectName(QStringLiteral("srf"));
    setWindowTitle(QStringLiteral("输入法名称设置"));

    m_names = new QComboBox(this);
    m_names->setObjectName(QStringLiteral("ComboBox1"));
    auto *ok = common::button(QStringLiteral("确定(&Y)"), QStringLiteral("btn_yes"), this);
    auto *back = common::button(QStringLiteral("返回(&X)"), QStringLiteral("btn_exit"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(common::shadowedText(QStringLiteral("选择输入法名称"), this, 6, Qt::blue), 0,
                      Qt::AlignHCenter);
    for (const char *line :
         {"这是从您系统中取得的已存在的输入法，当您平时喜欢使用哪种输入法时，请",
          "您选择常用的输入法名称，在进入各系统中有输入中文时，系统会自动调出您所选",
          "的中文输入法，这样会解决您输入中文时频繁切换输入法的烦恼。",
          "如果您在输入法中选择“不使用自动开启输入法”,您只有手工选择输入法。"})
        layout->addWidget(new QLabel(QString::fromUtf8(line), this));
    layout->addWidget(common::shadowedText(QStringLiteral("请选择您常用的输入法名称："), this));
    layout->addWidget(m_names);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(back);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &InputMethodWindow::save);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    QString stored;
    // A failing read leaves stored empty, which selects the no-input-method entry unless some
    // installed name trims to empty.
    common::guarded(QStringLiteral("读取设置"),
                    [&] { stored = common::option(m_db, QStringLiteral("srf")).toString(); });
    const InputMethodList list = inputMethodList(common::InputMethods::current().names(), stored);
    m_names->addItems(list.names);
    m_names->setCurrentIndex(list.selected);
}

void InputMethodWindow::save() {
    if (!common::guarded(QStringLiteral("保存设置"), [&] {
            // The shown text is stored, so the no-input-method entry is saved by its displayed
            // name. A failed write returns before accept and leaves the window open.
            common::setOption(m_db, QStringLiteral("srf"), m_names->currentText());
        }))
        return;
    accept();
}

} // namespace shell
