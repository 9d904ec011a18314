/*
 * Builds the widgets windows are made of and wires in their shared behaviour: buttons that Enter
 * presses, and entry boxes with a GBK byte limit, the input method or numeric key rule, and Enter
 * moving the focus on. formBox stores the label's object name on the box as the property
 * labelName, so labelOf and checkNumberBoxes can find the caption later; the label must be
 * reachable from the box's parent widget. Number boxes are checked with readEntry and read with
 * readNumber. The buttons row can show a hint in place of the write buttons for users without the
 * entry right.
 */
#include "common/formparts.h"

#include "common/core/formats.h"
#include "common/core/session.h"
#include "common/core/texts.h"
#include "common/core/textwidth.h"
#include "common/editmodes.h"
#include "common/enterkey.h"
#include "common/gridmodel.h"
#include "common/inputmethods.h"
#include "common/numerickeys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QValidator>

namespace common {
namespace {

QLabel *colouredLabel(const QString &text, const QColor &colour, QWidget *parent) {
    // adjustSize gives the label its text's size at once, which shadowedText needs in order to
    // place and measure the pair.
    auto *line = new QLabel(text, parent);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colour);
    line->setPalette(palette);
    line->adjustSize();
    return line;
}

// Refuses input that would make a line edit's text longer than a number of GBK bytes.
class ByteLimitValidator : public QValidator {
  public:
    ByteLimitValidator(int maxBytes, QObject *parent) : QValidator(parent), m_maxBytes(maxBytes) {}
    State validate(QString &input, int &) const override {
        // The whole prospective text is measured, so a paste that would overrun is refused
        // entirely. With a 10-byte limit, five Chinese characters fit, and a sixth, making 12
        // bytes, is refused.
        return gbkByteWidth(input) <= m_maxBytes ? Acceptable : Invalid;
    }

  private:
    int m_maxBytes;
};

QString plainCaption(const QLabel *label) {
    QString text = label ? label->text().trimmed() : QString();
    // Both ASCII and full-width colons are stripped repeatedly, so "数量：:" becomes "数量". A missing
    // label gives an empty caption.
    while (text.endsWith(u':') || text.endsWith(u'：'))
        text.chop(1);
    return text;
}

} // namespace

QLabel *label(const QString &text, const QString &name, QWidget *parent) {
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    return result;
}

QLineEdit *lineEdit(const QString &name, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton *button(const QString &text, const QString &name, QWidget *parent) {
    auto *result = new QPushButton(text, parent);
    result->setObjectName(name);
    // With autoDefault off, a focused button never becomes the dialog's default, so Enter in
    // another control cannot press it. enterPresses gives Enter back to the focused button alone.
    result->setAutoDefault(false);
    enterPresses(result);
    return result;
}

QWidget *shadowedText(const QString &text, QWidget *parent, int extraPoints, const QColor &colour,
                      const QColor &shadow) {
    auto *box = new QWidget(parent);
    // At zero or fewer extra points, the box keeps its parent's font and is not bolded.
    if (extraPoints > 0) {
        QFont font = box->font();
        font.setPointSize(font.pointSize() + extraPoints);
        font.setBold(true);
        box->setFont(font);
    }
    // The shadow is created first, so the coloured label, created later, is drawn over it. Both
    // labels take the box's font.
    auto *under = colouredLabel(text, shadow, box);
    auto *over = colouredLabel(text, colour, box);
    under->move(2, 2);
    over->move(0, 0);
    // The 2-pixel offset of the shadow is added so that the shadow is not clipped.
    box->setMinimumSize(over->sizeHint() + QSize(2, 2));
    return box;
}

QLabel *headerPanel(QWidget *parent, const QString &text) {
    auto *panel = new QLabel(text, parent);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setStyleSheet(
        QStringLiteral("QLabel { background: #C0DCC0; color: #000080; font-size: 18pt;"
                       " font-weight: bold; padding: 6px; border: 1px solid gray; }"));
    return panel;
}

QTableView *makeGrid(QWidget *parent, GridModel *model, store::ResultSet *rows) {
    auto *grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    setUpGrid(grid, model, rows);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { color: blue; }"));
    // The last column takes any spare width.
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void fitCaption(QWidget *window) {
    // The title bar's font is the desktop's; the window's own is a fair measure of it, and the
    // margin leaves room for the frame's icon and buttons.
    const int captionWidth = window->fontMetrics().horizontalAdvance(window->windowTitle());
    // This only ever raises the minimum: a caption 300 pixels wide gives at least 460, and a
    // larger existing minimum stays.
    window->setMinimumWidth(qMax(window->minimumWidth(), captionWidth + 160));
}

void limitBytes(QLineEdit *edit, int maxBytes) {
    // The validator is parented to the edit and replaces any validator set on it before.
    edit->setValidator(new ByteLimitValidator(maxBytes, edit));
}

QLineEdit *passwordBox(const QString &name, int maxBytes, QWidget *parent) {
    QLineEdit *box = lineEdit(name, parent);
    box->setEchoMode(QLineEdit::Password);
    limitBytes(box, maxBytes);
    return box;
}

QLineEdit *formBox(QWidget *parent, store::Database &db, const BoxSpec &spec) {
    auto *caption = label(spec.caption, spec.labelName, parent);
    QLineEdit *box = lineEdit(spec.name, parent);
    // The label's name, not a pointer, is stored so that labelOf can look it up among the parent's
    // children.
    box->setProperty("labelName", spec.labelName);
    caption->setBuddy(box);
    // A zero limit, as for number boxes, sets no validator.
    if (spec.maxBytes > 0)
        limitBytes(box, spec.maxBytes);
    switch (spec.entry) {
    case Entry::Text:
        break;
    case Entry::Chinese:
        useChineseInput(box, db);
        break;
    case Entry::Number:
        NumericKeyFilter::install(box, NumericKeyFilter::Sign::Unsigned);
        break;
    case Entry::SignedNumber:
        NumericKeyFilter::install(box, NumericKeyFilter::Sign::LeadingMinus);
        break;
    }
    enterMovesFocus(box);
    return box;
}

QLabel *labelOf(const QLineEdit *edit) {
    // Only boxes made by formBox carry the labelName property this lookup relies on.
    return edit->parentWidget()->findChild<QLabel *>(edit->property("labelName").toString());
}

Outcome checkNumberBoxes(std::initializer_list<const QLineEdit *> boxes) {
    // Boxes are checked in the order given, and the first failure ends the check, so the refusal
    // names only the first bad box.
    for (const QLineEdit *box : boxes)
        if (const EnteredNumber read = readEntry(box->text(), plainCaption(labelOf(box)));
            !read.ok())
            return Outcome::refuse(read.refusal);
    return Outcome::done();
}

double numberIn(const QLineEdit *box) {
    // An empty box, or any text readNumber cannot read, counts as 0; only checkNumberBoxes tells
    // the two apart.
    return readNumber(box->text()).value_or(0.0);
}

MaintenanceButtons makeButtons(QWidget *parent, const QString &exitCaption) {
    // The row layout is created without a parent, so the caller must add it to a layout, which
    // then owns it.
    MaintenanceButtons buttons{button(EditModes::kEdit, QStringLiteral("btn1_edit"), parent),
                               button(EditModes::kAdd, QStringLiteral("btn1_add"), parent),
                               button(EditModes::kDelete, QStringLiteral("btn1_del"), parent),
                               button(exitCaption, QStringLiteral("btn1_exit"), parent),
                               new QHBoxLayout};
    // The stretch pushes the buttons to the right end. applyEntryRight later puts its hint at
    // index 0, ahead of the stretch.
    buttons.row->addStretch();
    for (QPushButton *b : {buttons.edit, buttons.add, buttons.remove, buttons.exit})
        buttons.row->addWidget(b);
    return buttons;
}

void applyEntryRight(const MaintenanceButtons &buttons) {
    const bool mayEdit = Session::mayEdit();
    // Only the three write buttons are hidden; the exit button stays for everyone.
    for (QPushButton *b : {buttons.edit, buttons.add, buttons.remove})
        b->setVisible(mayEdit);
    if (mayEdit)
        return;
    // The hint goes into the widget that holds the exit button, the same parent the buttons share.
    auto *hint = label(texts::kEntryRightNeeded, QStringLiteral("entryRightHint"),
                       buttons.exit->parentWidget());
    hint->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    buttons.row->insertWidget(0, hint);
}

} // namespace common
