#pragma once

#include "print/core/prepared.h"

#include <QScrollArea>

namespace print {

// The preview control: shows one prepared page at a zoom. Dragging with the left button moves
// the page, the right button offers zoom choices; Page Up, Page Down, Home and End turn pages.
class PreviewView : public QScrollArea {
    Q_OBJECT
  public:
    explicit PreviewView(QWidget *parent = nullptr);

    void setReport(const PreparedReport &report);
    const PreparedReport &report() const { return m_report; }

    int pageCount() const { return int(m_report.pages.size()); }
    int currentPage() const { return m_page; } // from 0
    void showPage(int page);

    int zoom() const { return m_zoom; } // percent of the paper's real size
    void setZoom(int percent);
    void fitToWindow(); // the whole page in view

  signals:
    void pageChanged(int page);
    void zoomChanged(int percent);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    qreal scale() const; // device pixels per point
    void resizeSheet();

    class Sheet;
    Sheet *m_sheet;
    PreparedReport m_report;
    int m_page = 0;
    int m_zoom = 100;
    bool m_fitting = true; // follows the window's size until the user zooms
    QPoint m_dragFrom;
};

} // namespace print
