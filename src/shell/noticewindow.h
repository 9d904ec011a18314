#pragma once

#include <QDialog>

namespace shell {

// A small window that only tells something and closes: it stands in for a function that
// this program does not offer (yet), under that window's own name and caption.
class NoticeWindow : public QDialog {
    Q_OBJECT
  public:
    NoticeWindow(const QString &name, const QString &caption, const QString &text,
                 QWidget *parent = nullptr);
};

} // namespace shell
