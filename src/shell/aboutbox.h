#pragma once

#include <QDialog>

namespace shell {

// The program's title, version and the vendor's lines over a painted picture; a click on
// the picture closes it.
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace shell
