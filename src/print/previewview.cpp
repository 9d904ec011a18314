/*
 * PreviewView is a scroll area whose only widget, Sheet, is sized to the current page at the
 * current scale and painted with paintPage. Every change of report, page or zoom goes through
 * resizeSheet, which resizes and repaints the sheet, and then emits pageChanged or zoomChanged so
 * owners can update their controls. In fitting mode each resize of the view recomputes the zoom so
 * the whole page fits; setZoom leaves that mode. Dragging the sheet scrolls the area through the
 * event filter installed on it.
 */
#include "print/previewview.h"

#include "print/core/pagepainter.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace print {

// The paper itself, drawn by the one page painter.
class PreviewView::Sheet : public QWidget {
  public:
    explicit Sheet(PreviewView *view) : QWidget(view), m_view(view) {
        setCursor(Qt::OpenHandCursor);
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // With an empty report m_page is 0, which is not below a count of 0, so only the white
        // fill is drawn.
        if (m_view->m_page < m_view->pageCount())
            paintPage(painter, m_view->m_report.pages[m_view->m_page], m_view->scale());
    }

  private:
    PreviewView *m_view;
};

PreviewView::PreviewView(QWidget *parent) : QScrollArea(parent), m_sheet(new Sheet(this)) {
    setObjectName(QStringLiteral("frPreview1"));
    setToolTip(QStringLiteral("按住鼠标左键并移动可以移动页面,点击鼠标右键可以设置显示比例."));
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    setWidget(m_sheet);
    m_sheet->installEventFilter(this);
}

void PreviewView::setReport(const PreparedReport &report) {
    m_report = report;
    m_page = 0;
    resizeSheet();
    emit pageChanged(m_page);
}

void PreviewView::showPage(int page) {
    // The upper bound is never below 0, so with no pages any request lands on 0; with 5 pages a
    // request for 7 gives 4. Asking for the shown page emits nothing.
    const int wanted = qBound(0, page, qMax(0, pageCount() - 1));
    if (wanted == m_page)
        return;
    m_page = wanted;
    resizeSheet();
    emit pageChanged(m_page);
}

void PreviewView::setZoom(int percent) {
    m_fitting = false;
    // Keeps scale() above zero, so the sheet never collapses.
    m_zoom = qMax(1, percent);
    resizeSheet();
    emit zoomChanged(m_zoom);
}

void PreviewView::fitToWindow() {
    if (pageCount() > 0) {
        // Page sizes are in points, 72 to the inch; an A4 page of 595×842 points at 96 dpi is
        // about 793×1123 pixels.
        const QSizeF paper = m_report.pages[m_page].size * (logicalDpiX() / 72.0);
        const QSize room = viewport()->size() - QSize(16, 16);
        // The smaller ratio decides. With a viewport of 800×600 the room is 784×584, giving
        // 784/793≈0.99 and 584/1123≈0.52, so the zoom becomes 52.
        const qreal fit = qMin(room.width() / paper.width(), room.height() / paper.height());
        m_zoom = qMax(1, int(fit * 100));
    }
    m_fitting = true;
    resizeSheet();
    emit zoomChanged(m_zoom);
}

qreal PreviewView::scale() const {
    // At 100 % and 96 dpi one point becomes 1.333 pixels.
    return m_zoom / 100.0 * logicalDpiX() / 72.0;
}

void PreviewView::resizeSheet() {
    const QSizeF paper = pageCount() > 0 ? m_report.pages[m_page].size : QSizeF();
    m_sheet->resize((paper * scale()).toSize());
    m_sheet->update();
}

void PreviewView::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(m_page + 1);
        break;
    case Qt::Key_PageUp:
        showPage(m_page - 1);
        break;
    case Qt::Key_Home:
        showPage(0);
        break;
    case Qt::Key_End:
        // With no pages this asks for -1, which showPage clamps to 0.
        showPage(pageCount() - 1);
        break;
    default:
        QScrollArea::keyPressEvent(event); // arrows scroll
    }
}

void PreviewView::contextMenuEvent(QContextMenuEvent *event) {
    QMenu menu(this);
    for (int percent : {50, 75, 100, 150, 200})
        menu.addAction(QStringLiteral("%1%").arg(percent), this,
                       [this, percent] { setZoom(percent); });
    menu.addAction(QStringLiteral("整页"), this, &PreviewView::fitToWindow);
    menu.exec(event->globalPos());
}

void PreviewView::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    // Refits only after the base class has resized the viewport, whose new size fitToWindow reads.
    if (m_fitting)
        fitToWindow();
}

// Dragging the paper moves it within the view.
bool PreviewView::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_sheet)
        return QScrollArea::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Global positions are used because the sheet moves under the mouse while scrolling,
            // which would shift any position taken relative to it.
            m_dragFrom = mouse->globalPosition().toPoint();
            m_sheet->setCursor(Qt::ClosedHandCursor);
        }
    } else if (event->type() == QEvent::MouseMove) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            const QPoint to = mouse->globalPosition().toPoint();
            const QPoint step = to - m_dragFrom;
            // Subtracting the step makes the paper follow the mouse; the scroll bars clamp values
            // that fall outside their range.
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - step.x());
            verticalScrollBar()->setValue(verticalScrollBar()->value() - step.y());
            m_dragFrom = to;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Any button's release restores the open hand.
        m_sheet->setCursor(Qt::OpenHandCursor);
    }
    // The scroll area follows the sheet's size here: its scroll bars and its centring.
    return QScrollArea::eventFilter(watched, event);
}

} // namespace print
