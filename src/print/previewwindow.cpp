/*
 * PreviewWindow is a dialog with a PreviewView above a row of buttons and a status bar. The
 * buttons drive the view's page and zoom, and the view's pageChanged and zoomChanged signals in
 * turn enable or disable the page and zoom-out buttons. Opening loads a saved report file into the
 * view; saving writes the shown report as a report file, a PDF or an Excel sheet, chosen by the
 * filter and the suffix. File dialogs and messages go through common::FileDialogs::current() and
 * common::Messages::current(), so they can be replaced.
 */
#include "print/previewwindow.h"

#include "common/filedialogs.h"
#include "common/messages.h"
#include "common/sheetsaving.h"
#include "print/core/pagepainter.h"
#include "print/core/reportfile.h"
#include "print/core/reportsheet.h"
#include "print/previewview.h"
#include "print/printing.h"

#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace print {
namespace {

constexpr int kZoomStep = 20;
// A floor only for the zoom-out button; setZoom itself accepts anything down to 1, and fitToWindow
// can go below this.
constexpr int kSmallestZoom = 20;
const QString kReportFilter = QStringLiteral("报表文件 (*.rpt)");
const QString kPdfFilter = QStringLiteral("PDF 文件 (*.pdf)");
const QString kExcelFilter = QStringLiteral("Excel 文件 (*.xlsx)");

} // namespace

// The view is created without a parent; adding it to the layout below gives it this dialog as
// parent.
PreviewWindow::PreviewWindow(QWidget *parent) : QDialog(parent), m_view(new PreviewView) {
    setObjectName(QStringLiteral("preview1"));
    setWindowTitle(QStringLiteral("岚岳软件开发中心通用预览窗口"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowState(Qt::WindowMaximized);

    // addButton appends each button to m_buttons, so the order of these calls is the order of the
    // button row.
    m_first = addButton("SpeedBut2", QStringLiteral("首页(&1)"), QStringLiteral("显示第一页报表"));
    m_previous =
        addButton("SpeedBut1", QStringLiteral("上一页(&2)"), QStringLiteral("显示上一页报表"));
    m_next = addButton("SpeedBut3", QStringLiteral("下一页(&3)"), QStringLiteral("显示下一页报表"));
    m_last = addButton("SpeedBut4", QStringLiteral("尾页(&4)"), QStringLiteral("显示最后一页报表"));
    m_zoomIn = addButton("SpeedBut5", QStringLiteral("放大(&5)"), QStringLiteral("放大当页报表"));
    m_zoomOut = addButton("SpeedBut6", QStringLiteral("缩小(&6)"), QStringLiteral("缩小当页报表"));
    auto *open =
        addButton("BitBtn1", QStringLiteral("打开报表(&O)"), QStringLiteral("打开报表文件"));
    auto *save =
        addButton("BitBtn2", QStringLiteral("保存报表(&S)"), QStringLiteral("保存当前报表到文件"));
    auto *print = addButton("BitBtn3", QStringLiteral("打印(&P)"), QStringLiteral("打印当前报表"));
    auto *close = addButton("BitBtn4", QStringLiteral("返回(&X)"), QStringLiteral("返回"));
    print->hide();

    connect(m_first, &QPushButton::clicked, this, [this] { m_view->showPage(0); });
    connect(m_previous, &QPushButton::clicked, this,
            [this] { m_view->showPage(m_view->currentPage() - 1); });
    connect(m_next, &QPushButton::clicked, this,
            [this] { m_view->showPage(m_view->currentPage() + 1); });
    connect(m_last, &QPushButton::clicked, this,
            [this] { m_view->showPage(m_view->pageCount() - 1); });
    connect(m_zoomIn, &QPushButton::clicked, this,
            [this] { m_view->setZoom(m_view->zoom() + kZoomStep); });
    connect(m_zoomOut, &QPushButton::clicked, this,
            [this] { m_view->setZoom(qMax(kSmallestZoom, m_view->zoom() - kZoomStep)); });
    connect(open, &QPushButton::clicked, this, &PreviewWindow::openReport);
    connect(save, &QPushButton::clicked, this, &PreviewWindow::saveReport);
    // The view counts pages from 0, so 1 is added for printWithDialog, the same convention
    // runPrintSequence follows by passing 1 for the first page. The empty preview callback makes
    // the dialog's preview button just close it, and the window closes as accepted whatever the
    // dialog's outcome.
    connect(print, &QPushButton::clicked, this, [this] {
        printWithDialog(
            m_view->report(), m_view->currentPage() + 1, [] {}, this);
        accept();
    });
    connect(close, &QPushButton::clicked, this, &PreviewWindow::reject);
    connect(m_view, &PreviewView::pageChanged, this, &PreviewWindow::updatePageButtons);
    connect(m_view, &PreviewView::zoomChanged, this,
            [this](int zoom) { m_zoomOut->setEnabled(zoom > kSmallestZoom); });

    auto *status = new QStatusBar;
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(QStringLiteral("岚岳软件开发中心")));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : m_buttons)
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    layout->addWidget(status);
    // The view gets the same filter as the buttons, so its hint also shows at once.
    m_view->installEventFilter(this);
    m_view->setFocus();
}

QPushButton *PreviewWindow::addButton(const char *name, const QString &caption,
                                      const QString &hint) {
    auto *button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus); // keys belong to the preview control
    // Lets eventFilter show this button's hint as soon as the mouse enters it.
    button->installEventFilter(this);
    m_buttons << button;
    return button;
}

void PreviewWindow::setReport(const PreparedReport &report) {
    m_view->setReport(report);
    // While hidden the fit is left to showEvent, when the viewport has its real size.
    if (isVisible())
        m_view->fitToWindow();
}

void PreviewWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The constructor never sets the page buttons, so they are set here from the view. With no
    // pages both atFirst and atLast are true, and all four are disabled.
    updatePageButtons();
    m_view->fitToWindow();
}

// Hints show at once, without the usual delay.
bool PreviewWindow::eventFilter(QObject *watched, QEvent *event) {
    // Enter arrives for every filtered widget, i.e. each button and the view.
    if (event->type() == QEvent::Enter)
        if (auto *widget = qobject_cast<QWidget *>(watched))
            QToolTip::showText(QCursor::pos(), widget->toolTip(), widget);
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::updatePageButtons() {
    const bool atFirst = m_view->currentPage() <= 0;
    // With 3 pages, page index 2 is at the last page; with 0 pages the comparison with -1 also
    // holds.
    const bool atLast = m_view->currentPage() >= m_view->pageCount() - 1;
    m_first->setEnabled(!atFirst);
    m_previous->setEnabled(!atFirst);
    m_next->setEnabled(!atLast);
    m_last->setEnabled(!atLast);
}

void PreviewWindow::openReport() {
    const QString path = common::FileDialogs::current().openFileName(
        this, {QStringLiteral("打开报表"), kReportFilter});
    if (path.isEmpty())
        return;
    QString error;
    // On failure loadReport leaves its reason in error, which is then shown.
    if (const auto report = loadReport(path, &error))
        setReport(*report);
    else
        common::Messages::current().error(error);
}

void PreviewWindow::saveReport() {
    QString filter;
    // The question about an existing file is asked here, once, after the suffix is known.
    QString path = common::FileDialogs::current().saveFileName(
        this,
        {QStringLiteral("保存报表"),
         QStringList{kReportFilter, kPdfFilter, kExcelFilter}.join(QStringLiteral(";;")),
         {},
         false},
        &filter);
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The filter or the typed suffix picks the format, and PDF wins over Excel. For example, "out"
    // with the PDF filter becomes "out.pdf", and "a.xlsx" under the report filter is still written
    // as Excel.
    const bool pdf = filter == kPdfFilter || suffix == u"pdf";
    const bool excel = !pdf && (filter == kExcelFilter || suffix == u"xlsx");
    // A suffix is added only when there is none, so "a.txt" under the report filter is saved as a
    // report file with its name unchanged.
    if (suffix.isEmpty())
        path += pdf     ? QStringLiteral(".pdf")
                : excel ? QStringLiteral(".xlsx")
                        : QStringLiteral(".rpt");
    // The path is checked only after any suffix is added, so the check sees the name that will
    // actually be written.
    if (QFileInfo::exists(path) &&
        !common::Messages::current().confirm(common::replaceQuestion(path)))
        return;
    const PreparedReport &report = m_view->report();
    QString error;
    if (pdf)
        error = writePdf(report, path);
    else if (excel)
        error = exporting::writeSheet(reportSheet(report, report.title.isEmpty()
                                                              ? QFileInfo(path).completeBaseName()
                                                              : report.title),
                                      path, exporting::FileKind::Excel);
    else
        print::saveReport(report, path, &error);
    // All three writers report failure as a non-empty text, so one check covers every format.
    if (!error.isEmpty())
        common::Messages::current().error(error);
}

} // namespace print
