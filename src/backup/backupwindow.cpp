/*
 * Builds the backup and restore dialog and sends its single action button to a backup or a
 * restore, depending on which operation radio is checked. Both paths get an archive name through
 * the shared file dialogs and confirm with the user. They then run makeBackup or restoreBackup
 * with the store and the picture choice inside whileBusy, and the outcome is shown through the
 * shared messages. The picture group is visible only while the data folder has its picture folder;
 * this is checked at construction and again on each window activation. Closing through done()
 * rereads the session's rights from the store.
 */
#include "backup/backupwindow.h"

#include "backup/core/makebackup.h"
#include "backup/core/naming.h"
#include "backup/core/restorebackup.h"
#include "backup/core/texts.h"
#include "common/busycursor.h"
#include "common/core/clock.h"
#include "common/core/session.h"
#include "common/filedialogs.h"
#include "common/formparts.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "store/database.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace backup {
namespace {

// The values are the button ids that radioPair gives in list order, so checkedId() compares
// against them directly; reordering the item lists would swap their meaning.
enum Operation { kBackUp = 0, kRestore = 1 };
enum PictureChoice { kNoPictures = 0, kPictures = 1 };

const QString kArchiveFilter = QStringLiteral("文件类型:(*.zip)");

// A titled group of two radio buttons side by side, the first one chosen.
QGroupBox *radioPair(const QString &name, const QString &title, const QStringList &items,
                     QButtonGroup **group, QWidget *parent) {
    // Expects at least one item, since the first button is checked through button(0) without a
    // null check; the group is parented to the box and goes with it.
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto *row = new QHBoxLayout(box);
    *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QRadioButton(items[i], box);
        row->addWidget(item);
        (*group)->addButton(item, i);
    }
    (*group)->button(0)->setChecked(true);
    return box;
}

QLabel *note(const QString &text, const QString &name, QWidget *parent) {
    QLabel *line = common::label(text, name, parent);
    line->setWordWrap(true);
    return line;
}

// Passed to makeBackup as a callback, so the backup rules can put the pack-retry question without
// knowing about the window.
bool askPackRetry() {
    return common::Messages::current().ask(kPackRetryTitle, kPackRetryQuestion);
}

} // namespace

BackupWindow::BackupWindow(store::Database &db, QWidget *parent)
    : QDialog(parent, common::kNoBorderIcons), m_db(db) {
    setObjectName(QStringLiteral("sbrestor"));
    setWindowTitle(QStringLiteral("岚岳软件开发中心-数据备份与恢复系统"));
    setMinimumWidth(520);

    QLabel *title = common::headerPanel(this, QStringLiteral("数据备份与恢复系统"));
    title->setObjectName(QStringLiteral("Label4"));
    QGroupBox *operation =
        radioPair(QStringLiteral("check1"), QStringLiteral("请选择操作类型"),
                  {QStringLiteral("备份"), QStringLiteral("恢复")}, &m_operation, this);
    m_pictureBox =
        radioPair(QStringLiteral("check2"), QStringLiteral("请选择图片备份和恢复方式"),
                  {QStringLiteral("不选择图片"), QStringLiteral("选择图片")}, &m_pictures, this);
    // Starts with the backup label because the operation group starts on backup; the idClicked
    // handler keeps the label in step after that.
    m_run = common::button(QStringLiteral("备份(&B)"), QStringLiteral("btn3"), this);
    auto *close = common::button(QStringLiteral("退出(&X)"), QStringLiteral("btn_close"), this);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_run);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(operation);
    layout->addWidget(m_pictureBox);
    layout->addLayout(buttons);
    layout->addWidget(rule);
    layout->addWidget(note(QStringLiteral("说明：数据备份工作必须经常进行，这样可以防止因病毒或其它"
                                          "原因导致硬盘损坏而永久性地丢失数据。"),
                           QStringLiteral("Label5"), this));
    layout->addWidget(note(QStringLiteral("本系统所备份的文件为加密文件，复制将无法恢复，必须从原"
                                          "备份数据的路径下进行数据恢复。"),
                           QStringLiteral("Label14"), this));

    connect(m_operation, &QButtonGroup::idClicked, this, [this](int chosen) {
        m_run->setText(chosen == kRestore ? QStringLiteral("恢复(&R)")
                                          : QStringLiteral("备份(&B)"));
    });
    connect(m_run, &QPushButton::clicked, this, &BackupWindow::run);
    // Every close comes through done(), since reject() does nothing, so the rights are always
    // reread before the dialog goes.
    connect(close, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    offerPictures();
}

void BackupWindow::done(int result) {
    // Without the account of this name in the restored table, no right stays in force.
    common::guarded(QStringLiteral("读取用户权限"), [&] { common::Session::reread(m_db); });
    QDialog::done(result);
}

bool BackupWindow::event(QEvent *event) {
    // The picture folder may have come or gone while the program was in the background.
    if (event->type() == QEvent::WindowActivate)
        offerPictures();
    return QDialog::event(event);
}

void BackupWindow::run() {
    // Disabled while the work runs, so a second click cannot start another backup or restore on
    // top of this one.
    m_run->setEnabled(false);
    if (m_operation->checkedId() == kRestore)
        restore();
    else
        backUp();
    m_run->setEnabled(true);
}

void BackupWindow::backUp() {
    // The proposal sits in the data folder itself and is named by proposedArchiveName from that
    // folder and today's date.
    const QString dataDir = m_db.dataDir();
    const QString proposed =
        QDir(dataDir).filePath(proposedArchiveName(dataDir, common::Clock::today()));
    // The window asks its own question about an archive of that name.
    const QString chosen = common::FileDialogs::current().saveFileName(
        this, {QStringLiteral("保存备份文件"), kArchiveFilter, proposed, false}, nullptr);
    if (chosen.isEmpty())
        return;
    const QString base = archiveBase(chosen);
    // The save dialog was told not to ask about overwriting, so this is the only overwrite
    // question; declining stops before anything is written.
    if (archiveExists(base) && !common::Messages::current().confirm(kOverwriteQuestion))
        return;
    // The lambda captures base by reference, which holds because whileBusy runs it before backUp
    // returns; remind then shows the result.
    common::Messages::current().remind(common::whileBusy(
        this, [&] { return makeBackup(m_db, base, withPictures(), askPackRetry).shown(); }));
}

void BackupWindow::restore() {
    const QString chosen = common::FileDialogs::current().openFileName(
        this, {QStringLiteral("选择要恢复的备份文件"), kArchiveFilter, m_db.dataDir()});
    // The question names the time that archiveTime reads from the chosen file, so the user sees
    // which backup will replace the data; cancelling either step leaves everything as it is.
    if (chosen.isEmpty() ||
        !common::Messages::current().confirm(restoreQuestion(archiveTime(chosen))))
        return;
    common::Messages::current().remind(common::whileBusy(
        this, [&] { return restoreBackup(m_db, chosen, withPictures()).shown(); }));
}

// Pictures are offered only when the data folder has its picture folder; without it the choice
// goes back to none.
void BackupWindow::offerPictures() {
    // Read from the disk on every call and never cached, because the folder can appear or vanish
    // between activations.
    const bool offered = QFileInfo(dataPictureFolder(m_db.dataDir())).isDir();
    m_pictureBox->setVisible(offered);
    // Resetting to no pictures stops a hidden choice from still asking for pictures in the next
    // run.
    if (!offered)
        m_pictures->button(kNoPictures)->setChecked(true);
}

bool BackupWindow::withPictures() const {
    return m_pictures->checkedId() == kPictures;
}

} // namespace backup
