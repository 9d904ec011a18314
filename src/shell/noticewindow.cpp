/*
 * Builds a modal notice dialog: a header panel with the caption, a wrapped message, and one return
 * button that accepts. Callers give it the object name and caption of the window it stands in for,
 * then run it with runModal.
 */
#include "shell/noticewindow.h"

#include "common/formparts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

NoticeWindow::NoticeWindow(const QString &name, const QString &caption, const QString &text,
                           QWidget *parent)
    : QDialog(parent, common::kCloseBoxOnly) {
    setObjectName(name);
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    auto *message = common::label(text, QStringLiteral("Label1"), this);
    message->setWordWrap(true);
    // Without the minimum width, the wrapped text could fold into a narrow column.
    message->setMinimumWidth(360);
    layout->addWidget(common::headerPanel(this, caption));
    layout->addWidget(message);
    auto *back = common::button(QStringLiteral("返回(&X)"), QStringLiteral("btn_exit"), this);
    layout->addWidget(back, 0, Qt::AlignRight);
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace shell
