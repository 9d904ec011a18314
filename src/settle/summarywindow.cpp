/*
 * Runs a summary over the listed open contracts up to a cut-off date and shows its lines in a wide
 * grid, which can be printed. The constructor reads the catalogue and builds the contract list,
 * the empty disabled result grid, the search box, the date, an optional material choice and the
 * row-height spinner, then calls activate. Search and date changes pass through inputChanged to
 * the print gate. run collects the contracts, date and method, runs the summary with optional
 * progress, rereads the rows and tells the gate the line count. activate repeats on every
 * reactivation except the one after the run's progress dialog.
 */
#include "settle/summarywindow.h"

#include "common/core/clock.h"
#include "common/datepicker.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/guarded.h"
#include "common/statuspanels.h"
#include "print/printsequence.h"
#include "print/report.h"
#include "settle/core/calculationmethod.h"
#include "settle/core/catalogue.h"
#include "settle/core/grids.h"
#include "settle/core/summarylines.h"
#include "settle/core/summaryrowheight.h"
#include "settle/summarycontracts.h"
#include "settle/summaryreport.h"
#include "store/resultset.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <utility>

namespace settle {
namespace {

// A run over this many contracts or more shows how far it has come and can be cancelled.
constexpr int kProgressFrom = 50;

// The result grid: the titles of the first material columns stand out in sky blue.
class SummaryGridModel : public common::GridModel {
  public:
    // Header sections are matched to columns by position, so a highlighted columns[i] colours
    // header section i.
    SummaryGridModel(store::ResultSet *rows, const QList<SummaryColumn> &columns, QObject *parent)
        : GridModel(rows, summaryGrid(columns), common::RowColours::Alternating, parent) {
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].highlighted)
                m_highlighted.insert(i);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Only the background of a highlighted horizontal section changes. Every other role, and
        // the vertical header, fall through to the base model.
        if (role == Qt::BackgroundRole && orientation == Qt::Horizontal &&
            m_highlighted.contains(section))
            return QColor(0xA6, 0xCA, 0xF0);
        return GridModel::headerData(section, orientation, role);
    }

  private:
    QSet<int> m_highlighted;
};

// How far a run over many contracts has come; 取消 abandons it.
class RunProgress {
  public:
    RunProgress(QWidget *parent, int contracts) {
        // Below kProgressFrom no dialog is made and m_dialog stays null. For example, 49 contracts
        // run without a dialog, while 50 get one with the range 0 to 50.
        if (contracts < kProgressFrom)
            return;
        m_dialog = std::make_unique<QProgressDialog>(QStringLiteral("正在汇总，请稍候..."),
                                                     QStringLiteral("取消"), 0, contracts, parent);
        m_dialog->setObjectName(QStringLiteral("progress"));
        m_dialog->setWindowTitle(QStringLiteral("数据汇总"));
        // Window-modal blocks this window only. A minimum duration of 0 shows the dialog at once
        // instead of after Qt's usual delay.
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        // With auto-reset off, the dialog is not reset when done reaches the contract count. It
        // goes away when the RunProgress, and so the unique_ptr, is destroyed.
        m_dialog->setAutoReset(false);
        m_dialog->setValue(0);
    }

    // The caller records this, so that the activation following the dialog's close is not taken
    // for the user coming back.
    bool shown() const { return m_dialog != nullptr; }

    // Whether the run goes on.
    bool operator()(int done) {
        // No dialog means a small run that cannot be cancelled, so it always goes on.
        if (!m_dialog)
            return true;
        m_dialog->setValue(done);
        // For a modal dialog, setValue also processes events, which is how a click on 取消 is seen
        // between contracts.
        return !m_dialog->wasCanceled();
    }

  private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace

SummaryWindow::SummaryWindow(store::Database &db, const SummaryWindowKind &kind, QWidget *parent)
    : QDialog(parent), m_db(db), m_kind(kind) {
    setObjectName(kind.name);
    setWindowTitle(kind.caption);
    setWindowState(Qt::WindowMaximized);
    // The window opens maximized; this size applies once it is restored.
    resize(1100, 700);
    // If the read fails, m_catalogue stays empty, and the summary columns and the material list
    // below are then built from an empty list.
    common::guarded(QStringLiteral("读取材料"), [&] { m_catalogue = catalogueNames(db); });

    m_contracts = new SummaryContracts(
        db, {{"khm", QStringLiteral("客户名称"), {}}, {"numa", QStringLiteral("合同号"), {}}},
        this);
    QTableView *contracts = m_contracts->grid();
    contracts->setObjectName(QStringLiteral("DBGrid100"));
    contracts->setToolTip(QStringLiteral("双击当前客户,可以直接进入."));
    // The filter is what makes Enter in this grid close the window; see eventFilter.
    contracts->installEventFilter(this);

    // The lines of the last run stay in the table, but a window opens with an empty grid.
    m_rows = new store::ResultSet(db, summaryDescription(kind.kind).table, store::Selection::none(),
                                  this);
    // The same columns list drives the model's highlight set and the hiding loop below, so grid
    // column i is columns[i].
    const QList<SummaryColumn> columns = summaryColumns(kind.kind, m_catalogue);
    m_grid = common::makeGrid(this, new SummaryGridModel(m_rows, columns, this), m_rows);
    m_grid->setObjectName(QStringLiteral("DBGrid2"));
    for (int i = 0; i < columns.size(); ++i)
        m_grid->setColumnHidden(i, !columns[i].shown);
    m_grid->resizeColumnsToContents(); // the many columns keep as much of the line in view
    // The grid stays disabled until a run brings back at least one row.
    m_grid->setEnabled(false);

    m_search =
        common::formBox(this, db,
                        {QStringLiteral("Edit1"), QStringLiteral("Label5"),
                         QStringLiteral("输入客户名或合同号查询"), 0, common::Entry::Chinese});
    m_date = common::datePicker(QStringLiteral("d1"), common::Clock::today(), this);
    m_customer = common::label({}, QStringLiteral("DBText1"), this);
    m_rowHeight = new QSpinBox(this);
    m_rowHeight->setObjectName(QStringLiteral("UpDown5"));
    // QSpinBox clamps any value set outside this range, including a stored height loaded in
    // activate.
    m_rowHeight->setRange(kMinPrintRowHeight, kMaxPrintRowHeight);
    // The height is set with the arrows only; typed keys are ignored.
    auto *heightText = m_rowHeight->findChild<QLineEdit *>();
    heightText->setObjectName(QStringLiteral("Edit7"));
    // The inner editor is read-only, but the arrow buttons and keys still step the value.
    heightText->setReadOnly(true);
    m_print = common::button(QStringLiteral("打印"), QStringLiteral("BitBtn1"), this);
    // Print starts disabled; from here on, only inputChanged and run set it from the gate.
    m_print->setEnabled(false);
    auto *runButton = common::button(QStringLiteral("汇总(&Y)"), QStringLiteral("btn1_add"), this);
    auto *exit = common::button(QStringLiteral("退出(&X)"), QStringLiteral("btn1_exit"), this);

    auto *form = new QVBoxLayout;
    form->addWidget(common::labelOf(m_search));
    form->addWidget(m_search);
    form->addWidget(
        common::label(QStringLiteral("请选择截止日期:"), QStringLiteral("Label2"), this));
    form->addWidget(m_date);
    // Kinds without a material choice leave m_materialMode and m_material null.
    if (summaryDescription(kind.kind).takesMaterialChoice)
        form->addWidget(makeMaterialChoice());
    auto *height = new QHBoxLayout;
    height->addWidget(
        common::label(QStringLiteral("调整打印表格高度"), QStringLiteral("Label8"), this));
    height->addWidget(m_rowHeight);
    form->addLayout(height);
    form->addStretch();
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_print, runButton, exit})
        buttons->addWidget(button);
    form->addLayout(buttons);
    auto *top = new QHBoxLayout;
    top->addWidget(contracts, 3);
    top->addLayout(form, 2);
    auto *customer = new QHBoxLayout;
    customer->addWidget(common::label(QStringLiteral("单位名称:"), kind.customerLabel, this));
    customer->addWidget(m_customer, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(common::headerPanel(this, QStringLiteral("数据汇总系统")));
    layout->addLayout(top, 2);
    layout->addLayout(customer);
    layout->addWidget(m_grid, 5);
    auto *statusBar = common::mirroredStatusBar(this);
    layout->addWidget(statusBar);

    connect(m_search, &QLineEdit::textChanged, this, &SummaryWindow::search);
    connect(m_date, &QDateEdit::dateChanged, this, &SummaryWindow::inputChanged);
    // Each step of the spinner writes the height straight to this kind's settings column. activate
    // blocks signals while it loads the value, so loading does not write it back.
    connect(m_rowHeight, &QSpinBox::valueChanged, this, [this](int value) {
        common::guarded(QStringLiteral("保存打印表格高度"),
                        [&] { setPrintRowHeight(m_db, m_kind.rowHeightColumn, value); });
    });
    // Moving the current result row updates the customer name label.
    connect(m_rows, &store::ResultSet::currentChanged, this, &SummaryWindow::showCurrentLine);
    // A double-click runs the summary over all listed contracts, not only the one clicked.
    connect(contracts, &QTableView::doubleClicked, this, &SummaryWindow::run);
    connect(runButton, &QPushButton::clicked, this, &SummaryWindow::run);
    connect(m_print, &QPushButton::clicked, this, &SummaryWindow::print);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    // The items can only be added here because makeMaterialChoice ran in the layout code above.
    if (m_material) {
        m_material->addItems(m_catalogue);
        m_material->setCurrentIndex(-1); // none picked: the first material is meant
    }
    // This is the first load; later activations come through event.
    activate();
}

bool SummaryWindow::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) {
        // std::exchange reads and clears the flag in one step. The single activation that follows
        // a shown progress dialog is skipped, and the next one is handled again.
        if (!std::exchange(m_progressShown, false))
            activate();
    }
    return QDialog::event(event);
}

QWidget *SummaryWindow::makeMaterialChoice() {
    auto *group = new QGroupBox(QStringLiteral("请选择租赁材料显示方式"), this);
    group->setObjectName(QStringLiteral("check2"));
    auto *all = new QRadioButton(QStringLiteral("全部材料"), group);
    auto *one = new QRadioButton(QStringLiteral("分类材料"), group);
    // materialChoice reads these ids: 1 means one material, taken from the combo box.
    m_materialMode = new QButtonGroup(this);
    m_materialMode->addButton(all, 0);
    m_materialMode->addButton(one, 1);
    // checkedId starts at 0, so materialChoice means all materials until 分类材料 is picked.
    all->setChecked(true);
    m_material = new QComboBox(this);
    m_material->setObjectName(QStringLiteral("box1"));
    m_material->setMaxVisibleItems(15);
    m_material->setStyleSheet(QStringLiteral("QComboBox { color: red; }"));
    m_material->setEnabled(false);
    // toggled fires on both check and uncheck, so the combo box is usable only while 分类材料 is
    // checked.
    connect(one, &QRadioButton::toggled, m_material, &QComboBox::setEnabled);

    auto *layout = new QGridLayout(group);
    layout->addWidget(all, 0, 0);
    layout->addWidget(one, 0, 1);
    layout->addWidget(
        common::label(QStringLiteral("请选择分类材料名称:"), QStringLiteral("Label1"), this), 1, 0,
        1, 2);
    layout->addWidget(m_material, 2, 0, 1, 2);
    return group;
}

void SummaryWindow::activate() {
    common::guarded(QStringLiteral("读取打印表格高度"), [&] {
        // The blocker keeps the loaded value from being saved again through valueChanged.
        const QSignalBlocker quiet(m_rowHeight);
        m_rowHeight->setValue(printRowHeight(m_db, m_kind.rowHeightColumn));
    });
    // setDate emits dateChanged only when the date differs, and that signal passes through
    // inputChanged to the gate.
    m_date->setDate(common::Clock::today());
    // This drops any search filter from the list, though the search box keeps its text.
    m_contracts->select(ContractScope::Open);
    m_search->setFocus();
}

void SummaryWindow::search(const QString &text) {
    // A new search changes the listed contracts, so it also counts as changed input for the print
    // gate.
    m_contracts->select(ContractScope::Open, text);
    inputChanged();
}

void SummaryWindow::inputChanged() {
    // The gate keeps its own state; the button only mirrors isOpen.
    m_gate.inputChanged();
    m_print->setEnabled(m_gate.isOpen());
}

MaterialChoice SummaryWindow::materialChoice() const {
    // A window without the material group gives a default MaterialChoice.
    if (!m_materialMode)
        return {};
    return {m_materialMode->checkedId() == 1, m_material->currentText()};
}

// A run that fails or is cancelled leaves the lines shown, the table and the window as they were.
void SummaryWindow::run() {
    // The method given here is replaced by storedMethod inside the guarded block, where a failed
    // read is caught together with the rest of the run.
    SummaryRequest request{m_kind.kind, m_contracts->listed(), m_date->date(), Method::LookBack,
                           materialChoice()};
    // The enabled state is saved so a run that shows nothing can restore it.
    const bool gridEnabled = m_grid->isEnabled();
    m_grid->setEnabled(false);
    bool shown = false;
    common::guarded(QStringLiteral("数据汇总"), [&] {
        request.method = storedMethod(m_db);
        // The dialog lives only for this block, so it is destroyed before the grid is resized.
        RunProgress progress(this, int(request.contracts.size()));
        // This is set before runSummary, so the activation that follows the dialog's close sees
        // it.
        m_progressShown = progress.shown();
        const std::optional<TableLines> lines =
            runSummary(m_db, request, [&progress](int done, int) { return progress(done); });
        // With no lines, the rows are not reread and shown stays false, so the grid goes back to
        // its saved enabled state.
        if (!lines)
            return;
        // Unlike the Selection::none() the window opened with, an empty selection reads the
        // table's rows.
        m_rows->select({});
        // The gate gets the run's own line count, not the number of rows read back.
        m_gate.ran(lines->lines.size());
        shown = true;
    });
    if (shown)
        m_grid->resizeColumnsToContents();
    // After a run, the grid is enabled only if rows came back.
    m_grid->setEnabled(shown ? !m_rows->isEmpty() : gridEnabled);
    m_print->setEnabled(m_gate.isOpen());
}

void SummaryWindow::print() {
    print::Report report(m_kind.templatePath);
    // The headings use the date and material choice as they are now, not as they were at the run.
    const SummaryHeadings headings =
        summaryHeadings(m_kind.kind, m_catalogue, m_date->date(), materialChoice());
    // If filling the report fails, the print sequence is not started.
    if (!common::guarded(QStringLiteral("准备打印"), [&] {
            fillSummaryReport(report, m_db, m_kind, headings, m_rows->fields(),
                              m_rows->rowValues());
        }))
        return;
    print::runPrintSequence(report, {this, m_grid, m_kind.noLines});
}

void SummaryWindow::showCurrentLine() {
    // With no current row, for example after an empty result, the label is cleared.
    m_customer->setText(m_rows->current() >= 0 ? m_rows->value(QStringLiteral("khm")).toString()
                                               : QString());
}

// Enter in the contract list closes the window.
bool SummaryWindow::eventFilter(QObject *watched, QEvent *event) {
    // Only key presses on the contract grid are handled here; all other events go on to QDialog.
    if (watched == m_contracts->grid() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            reject();
            // Returning true keeps the grid from also handling the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace settle
