#pragma once

#include "common/core/seam.h"
#include "print/core/prepared.h"

#include <QStringList>
#include <memory>

class QWidget;

namespace print {

// What the print dialog hands to a printer.
struct PrintJob {
    QString printer;
    QList<int> pages; // indices from 0, in printing order
    int copies = 1;
    bool collate = false;
};

// The installed printers, behind a seam so tests run without any.
class Printers : public common::Seam<Printers> {
  public:
    virtual ~Printers() = default;
    virtual QStringList names() const = 0;
    virtual QString defaultName() const = 0;
    virtual void showProperties(const QString &printer, QWidget *parent) = 0;
    // An empty text on success, else the reason.
    virtual QString print(const PreparedReport &report, const PrintJob &job) = 0;

    // The system's printers.
    static std::unique_ptr<Printers> makeReal();
};

// A test double: the printers a test names, and a record of what was asked of them.
class FakePrinters : public Printers {
  public:
    explicit FakePrinters(QStringList names = {}) : installed(std::move(names)) {}
    QStringList names() const override { return installed; }
    QString defaultName() const override { return installed.value(0); }
    void showProperties(const QString &printer, QWidget *) override { propertiesShown << printer; }
    QString print(const PreparedReport &report, const PrintJob &job) override;

    QStringList installed;
    QStringList propertiesShown;
    QList<PrintJob> jobs;
};

// Installs FakePrinters for the lifetime of the guard.
using FakePrintersGuard = common::SeamGuard<FakePrinters>;

} // namespace print
