#pragma once

#include "print/core/prepared.h"

#include <QDialog>

class QPushButton;

namespace print {

class PreviewView;

// The generic preview window every printed document uses: page buttons, zoom in steps of 20
// points down to 20 %, opening and saving prepared reports (also as PDF, and as an Excel sheet of
// the rows the bands laid out).
class PreviewWindow : public QDialog {
    Q_OBJECT
  public:
    explicit PreviewWindow(QWidget *parent = nullptr);

    // Shows the prepared pages from the first one.
    void setReport(const PreparedReport &report);
    PreviewView *view() const { return m_view; }

  protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QPushButton *addButton(const char *name, const QString &caption, const QString &hint);
    void updatePageButtons();
    void zoomOut();
    void openReport();
    void saveReport();

    PreviewView *m_view;
    QPushButton *m_first;
    QPushButton *m_previous;
    QPushButton *m_next;
    QPushButton *m_last;
    QPushButton *m_zoomIn;
    QPushButton *m_zoomOut;
    QList<QPushButton *> m_buttons;
};

} // namespace print
