#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>

class QLabel;
class QStatusBar;
class QTimer;
class QWidget;

namespace common {

// "2004年4月3日  9:5:7 星期六": numbers without leading zeros, two blanks before the time.
QString clockText(const QDateTime &moment);

// The three texts of every status bar: the current user, the vendor notice, and the date
// and time of the clock seam.
QStringList statusTexts();

// Three panels on a window's status bar (objectNames statusPanel0..2), refreshed every
// second (timer `Timer1`) with statusTexts(), so a change of user shows within a second.
// A window's own status bar (objectName StatusBar1) mirroring the main window's texts.
QStatusBar *mirroredStatusBar(QWidget *window);

class StatusPanels : public QObject {
    Q_OBJECT
  public:
    explicit StatusPanels(QStatusBar *bar);
    void refresh();

  private:
    QList<QLabel *> m_panels;
    QTimer *m_timer;
};

} // namespace common
