#pragma once

#include <QWidget>

namespace shell {

// Shown while the store opens: a painted picture with the shadowed company line.
class Splash : public QWidget {
  public:
    explicit Splash(QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace shell
