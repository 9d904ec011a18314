/*
 * PrintDialog builds a printer group, a page-range group, a copies group and a parity row, listing
 * the printers from Printers::current(). accept() turns the controls into a PageChoice, asks
 * choosePages for the page indices, and fills m_job and closes the dialog only when some pages
 * remain; otherwise it reminds the user and stays open. The preview button runs the given callback
 * and then rejects, so a caller sees a dialog that was not accepted.
 */
#include "print/printdialog.h"

#include "print/core/pagerange.h"

#include "common/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace print {
namespace {

// Returns the same pointer with its own type, so a widget can be created, named and stored in one
// expression.
template <typename Widget> Widget *named(Widget *widget, const char *name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

PrintDialog::PrintDialog(int pageCount, int currentPage, std::function<void()> preview,
                         QWidget *parent)
    : QDialog(parent), m_pageCount(pageCount), m_currentPage(currentPage),
      m_preview(std::move(preview)) {
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(QStringLiteral("打印"));

    auto *parityLabel = new QLabel(QStringLiteral("打印(&L)"));
    m_parity = named(new QComboBox, "parityBox");
    // The item order must match PageChoice::Parity, since accept() casts the selected index
    // straight to it.
    m_parity->addItems(
        {QStringLiteral("全部"), QStringLiteral("奇数页"), QStringLiteral("偶数页")});
    // Makes the label's &L shortcut move focus to the combo box.
    parityLabel->setBuddy(m_parity);

    auto *print = named(new QPushButton(QStringLiteral("打印(&P)")), "printButton");
    auto *cancel = named(new QPushButton(QStringLiteral("取消(&X)")), "cancelButton");
    auto *previewButton = named(new QPushButton(QStringLiteral("预览(&T)")), "previewButton");
    previewButton->setToolTip(QStringLiteral("在预览时,以上设置将不起作用."));
    // Makes Enter print.
    print->setDefault(true);
    connect(print, &QPushButton::clicked, this, &PrintDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PrintDialog::reject);
    connect(previewButton, &QPushButton::clicked, this, [this] {
        // The callback runs to its end first; the one runPrintSequence passes shows the preview
        // modally, so this dialog closes only after the preview does.
        m_preview();
        reject();
    });

    auto *layout = new QGridLayout(this);
    layout->addWidget(printerGroup(), 0, 0, 1, 2);
    layout->addWidget(rangeGroup(), 1, 0);
    layout->addWidget(copiesGroup(), 1, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(parityLabel);
    bottom->addWidget(m_parity);
    bottom->addStretch();
    bottom->addWidget(print);
    bottom->addWidget(cancel);
    bottom->addWidget(previewButton);
    layout->addLayout(bottom, 2, 0, 1, 2);
    print->setFocus();
}

QWidget *PrintDialog::printerGroup() {
    auto *group = new QGroupBox(QStringLiteral("请选择打印机"));
    auto *label = new QLabel(QStringLiteral("名称(&N)"));
    m_printer = named(new QComboBox, "printerBox");
    m_printer->addItems(Printers::current().names());
    // If the default name is not in the list, the selection stays on the first printer.
    m_printer->setCurrentText(Printers::current().defaultName());
    m_printer->setMinimumContentsLength(24);
    label->setBuddy(m_printer);
    auto *properties = named(new QPushButton(QStringLiteral("属性(&R)")), "propertiesButton");
    // Opens the properties of whichever printer is selected when the button is pressed, not the
    // one selected at start.
    connect(properties, &QPushButton::clicked, this,
            [this] { Printers::current().showProperties(m_printer->currentText(), this); });
    auto *layout = new QHBoxLayout(group);
    layout->addWidget(label);
    layout->addWidget(m_printer, 1);
    layout->addWidget(properties);
    return group;
}

QWidget *PrintDialog::rangeGroup() {
    auto *group = new QGroupBox(QStringLiteral("页范围"));
    m_allPages = named(new QRadioButton(QStringLiteral("全部(&A)")), "allPagesButton");
    m_currentPageButton =
        named(new QRadioButton(QStringLiteral("当前页(&E)")), "currentPageButton");
    m_listedPages = named(new QRadioButton(QStringLiteral("页范围(&G)")), "listedPagesButton");
    m_rangeEdit = named(new QLineEdit, "rangeEdit");
    // Printing all pages is the starting choice.
    m_allPages->setChecked(true);
    // Typing a range means printing it.
    connect(m_rangeEdit, &QLineEdit::textEdited, m_listedPages,
            [this] { m_listedPages->setChecked(true); });
    auto *layout = new QGridLayout(group);
    layout->addWidget(m_allPages, 0, 0, 1, 2);
    layout->addWidget(m_currentPageButton, 1, 0, 1, 2);
    layout->addWidget(m_listedPages, 2, 0);
    layout->addWidget(m_rangeEdit, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("输入页号或页范围,逗号分隔.例如:1,3,5-12.")), 3, 0,
                      1, 2);
    layout->addWidget(new QLabel(QStringLiteral("上例说明打印第1页,第3页,第5页至第12页共10页")), 4,
                      0, 1, 2);
    return group;
}

QWidget *PrintDialog::copiesGroup() {
    auto *group = new QGroupBox(QStringLiteral("打印份数"));
    m_copies = named(new QSpinBox, "copiesBox");
    // Copies range from 1 to 999.
    m_copies->setRange(1, 999);
    m_copies->setValue(1);
    m_collate = named(new QCheckBox(QStringLiteral("逐份打印")), "collateBox");
    auto *layout = new QGridLayout(group);
    layout->addWidget(new QLabel(QStringLiteral("份数")), 0, 0);
    layout->addWidget(m_copies, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("对齐方式")), 1, 0);
    layout->addWidget(m_collate, 1, 1);
    layout->setRowStretch(2, 1);
    return group;
}

void PrintDialog::accept() {
    PageChoice choice;
    choice.currentPage = m_currentPage;
    // Relies on the item order set in the constructor: index 0, 1 and 2 become the first, second
    // and third parity values.
    choice.parity = PageChoice::Parity(m_parity->currentIndex());
    // The radio buttons are exclusive, so at most one of these branches applies; with all pages
    // checked, range keeps PageChoice's own default.
    if (m_currentPageButton->isChecked())
        choice.range = PageChoice::Range::Current;
    if (m_listedPages->isChecked()) {
        // Text that does not parse gives no value: the user is reminded, focus returns to the edit
        // and the dialog stays open.
        const auto listed = parsePageRange(m_rangeEdit->text());
        if (!listed) {
            common::Messages::current().remind(
                QStringLiteral("页范围输入有误,请输入页号或页范围,例如:1,3,5-12."));
            m_rangeEdit->setFocus();
            return;
        }
        choice.range = PageChoice::Range::Listed;
        choice.listed = *listed;
    }
    m_job.pages = choosePages(m_pageCount, choice);
    // When no page is left the dialog stays open, and m_job is not filled in.
    if (m_job.pages.isEmpty()) {
        common::Messages::current().remind(QStringLiteral("所选的范围内没有可以打印的页."));
        return;
    }
    // m_job is completed only on this path, which is why job() means something only after the
    // dialog is accepted.
    m_job.printer = m_printer->currentText();
    m_job.copies = m_copies->value();
    m_job.collate = m_collate->isChecked();
    QDialog::accept();
}

} // namespace print
