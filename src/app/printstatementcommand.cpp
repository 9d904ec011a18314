/*
 * Implements the print-statement command. declare registers the shared statement words plus
 * --format and --pdf. accept checks them in that order and returns the first problem it finds. run
 * then opens the statement, builds its printed report and writes it to the PDF file. run relies on
 * accept having filled m_choice, m_format and m_pdf, and it sends a refusal from opening or
 * writing to err and returns kRefused.
 */
#include "app/printstatementcommand.h"

#include "app/statementchoiceoptions.h"
#include "print/core/pagepainter.h"
#include "settle/core/statementreport.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace app {

QString PrintStatementCommand::description() const {
    return QStringLiteral("把合同的租赁结算单打印成 PDF 文件 / print a contract's settlement "
                          "statement into a PDF file");
}

void PrintStatementCommand::declare(QCommandLineParser &parser) const {
    declareStatementChoice(parser);
    parser.addOption(printFormatOption());
    parser.addOption(QCommandLineOption(QStringLiteral("pdf"),
                                        QStringLiteral("写入的 PDF 文件 / the PDF file to write"),
                                        QStringLiteral("文件")));
}

QString PrintStatementCommand::accept(const QCommandLineParser &parser) {
    if (const QString problem =
            acceptStatementChoice(parser, parser.positionalArguments(), m_choice);
        !problem.isEmpty())
        return problem;
    if (const QString problem = acceptPrintFormat(parser, m_format); !problem.isEmpty())
        return problem;
    m_pdf = parser.value(QStringLiteral("pdf"));
    // An empty value covers both a missing --pdf and a --pdf given with empty text, since neither
    // names a file to write.
    if (m_pdf.isEmpty())
        return QStringLiteral("缺少 --pdf 文件 (--pdf is needed)");
    return {};
}

int PrintStatementCommand::run(store::Database &db, QTextStream &, QTextStream &err) {
    const auto opened = settle::openStatement(db, m_choice);
    if (const QString *refusal = std::get_if<QString>(&opened)) {
        err << *refusal << Qt::endl;
        return kRefused;
    }
    // When --format was not given, m_format stays empty and is passed on unchanged, so
    // statementReport chooses the format itself.
    print::Report report =
        settle::statementReport(db, std::get<settle::OpenedStatement>(opened), m_format);
    // Each page is drawn as it is laid out: a statement of any length takes little memory.
    if (const QString problem = print::writePdf(report, m_pdf); !problem.isEmpty()) {
        err << problem << Qt::endl;
        return kRefused;
    }
    return kDone;
}

} // namespace app
