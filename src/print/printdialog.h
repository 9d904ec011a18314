#pragma once

#include "print/printers.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace print {

// The print dialog: printer, page range, copies and odd/even pages. 预览 opens the preview
// through `preview` and then closes the dialog without printing.
class PrintDialog : public QDialog {
    Q_OBJECT
  public:
    PrintDialog(int pageCount, int currentPage, std::function<void()> preview,
                QWidget *parent = nullptr);

    // The job the user asked for; meaningful once the dialog is accepted.
    PrintJob job() const { return m_job; }

  private:
    QWidget *printerGroup();
    QWidget *rangeGroup();
    QWidget *copiesGroup();
    void accept() override;

    const int m_pageCount;
    const int m_currentPage;
    std::function<void()> m_preview;
    PrintJob m_job;

    QComboBox *m_printer = nullptr;
    QRadioButton *m_allPages = nullptr;
    QRadioButton *m_currentPageButton = nullptr;
    QRadioButton *m_listedPages = nullptr;
    QLineEdit *m_rangeEdit = nullptr;
    QSpinBox *m_copies = nullptr;
    QCheckBox *m_collate = nullptr;
    QComboBox *m_parity = nullptr;
};

} // namespace print
