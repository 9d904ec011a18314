#pragma once

// The printed reports as `export` writes them: each built and prepared as its window prints it,
// then written as one sheet, rows as the bands laid them out (print::reportSheet).

#include "app/exportsource.h"
#include "settle/core/customerbalance.h"
#include "settle/core/openstatement.h"
#include "settle/core/printsettings.h"
#include "settle/core/summary.h"

namespace app {

// A report `export` writes, named by one word.
class ReportExport : public ExportSource {
  public:
    ReportExport(QString word, QString usage)
        : m_word(std::move(word)), m_usage(std::move(usage)) {}
    QString usage() const override { return m_usage; }
    bool takes(const QString &what) const override { return what == m_word; }

  private:
    QString m_word;
    QString m_usage;
};

// `statement NUMA --to yyyy-MM-dd [--from yyyy-MM-dd] [--format 0|1|2]`: the statement opened as
// the statement command opens it, printed in the stored format unless --format names another.
class StatementExport : public ReportExport {
  public:
    StatementExport();
    QList<QCommandLineOption> options() const override;
    QString accept(const QStringList &words, const QCommandLineParser &parser) override;
    std::optional<exporting::Sheet> sheet(store::Database &db, QString *refusal) override;

  private:
    settle::StatementChoice m_choice;
    std::optional<settle::PrintFormat> m_format;
};

// `summary distribution|fees --to yyyy-MM-dd [--material NAME]`: the summary run as the summary
// command runs it, printed as its window prints it.
class SummaryExport : public ReportExport {
  public:
    SummaryExport();
    QList<QCommandLineOption> options() const override;
    QString accept(const QStringList &words, const QCommandLineParser &parser) override;
    std::optional<exporting::Sheet> sheet(store::Database &db, QString *refusal) override;

  private:
    settle::SummaryRequest m_request;
};

// `stock`: the stock counted as the stock command counts it, printed as its window prints it.
class StockExport : public ReportExport {
  public:
    StockExport();
    QString accept(const QStringList &words, const QCommandLineParser &parser) override;
    std::optional<exporting::Sheet> sheet(store::Database &db, QString *refusal) override;
};

// `balances [--order customer|material]`: the customer balances of the open contracts, counted
// and printed as their window does on opening, by customer or by material with subtotals.
class BalancesExport : public ReportExport {
  public:
    BalancesExport();
    QList<QCommandLineOption> options() const override;
    QString accept(const QStringList &words, const QCommandLineParser &parser) override;
    std::optional<exporting::Sheet> sheet(store::Database &db, QString *refusal) override;

  private:
    settle::BalanceOrder m_order = settle::BalanceOrder::Customer;
};

} // namespace app
