#include "print/printers.h"

#include "print/core/pagepainter.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace print {
namespace {

// Draws the given pages (indices from 0) onto a printer set up by the caller.
void printPages(QPrinter &printer, const PreparedReport &report, const QList<int> &pages) {
    if (pages.isEmpty())
        return;
    printer.setFullPage(true); // the template places everything from the paper's corner
    printer.setPageLayout(pageLayoutOf(report.pages[pages.first()]));
    QPainter painter(&printer);
    paintPages(painter, printer, report, pages);
}

class SystemPrinters : public Printers {
  public:
    QStringList names() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultName() const override { return QPrinterInfo::defaultPrinterName(); }

    // Settings chosen in the properties are kept for the next print on that printer.
    void showProperties(const QString &printer, QWidget *parent) override {
        QPageSetupDialog dialog(&printerNamed(printer), parent);
        dialog.exec();
    }

    QString print(const PreparedReport &report, const PrintJob &job) override {
        QPrinter &printer = printerNamed(job.printer);
        printer.setCopyCount(job.copies);
        printer.setCollateCopies(job.collate);
        printPages(printer, report, job.pages);
        return printer.printerState() == QPrinter::Error
                   ? QStringLiteral("打印机“%1”出错,没有打印").arg(job.printer)
                   : QString();
    }

  private:
    QPrinter &printerNamed(const QString &name) {
        if (!m_printer || m_printer->printerName() != name) {
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            m_printer->setPrinterName(name);
        }
        return *m_printer;
    }

    std::unique_ptr<QPrinter> m_printer;
};

} // namespace

std::unique_ptr<Printers> Printers::makeReal() {
    return std::make_unique<SystemPrinters>();
}

QString FakePrinters::print(const PreparedReport &, const PrintJob &job) {
    jobs << job;
    return {};
}

} // namespace print
