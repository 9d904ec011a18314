/*
 * Checks that some printer is installed, runs the print dialog modally, and sends the accepted job
 * to Printers::current(), showing any failure text it returns as an error.
 */
#include "print/printing.h"

#include "print/printdialog.h"
#include "print/printers.h"

#include "common/messages.h"
#include "common/modal.h"

namespace print {

bool havePrinter() {
    if (!Printers::current().names().isEmpty())
        return true;
    common::Messages::current().remind(QStringLiteral(
        "没有安装打印机，无法打印。\n您可以在预览窗口中查看报表，或把报表保存为PDF文件。"));
    return false;
}

void printWithDialog(const PreparedReport &report, int currentPage,
                     const std::function<void()> &preview, QWidget *parent) {
    if (!havePrinter())
        return;
    // The page count comes from the prepared report, and currentPage is passed on unchanged.
    PrintDialog dialog(int(report.pages.size()), currentPage, preview, parent);
    // A rejected dialog, including one closed by its preview button, prints nothing.
    if (common::runModal(dialog) != QDialog::Accepted)
        return;
    // print returns an empty text on success, so only a real failure shows a message.
    const QString failure = Printers::current().print(report, dialog.job());
    if (!failure.isEmpty())
        common::Messages::current().error(failure);
}

} // namespace print
